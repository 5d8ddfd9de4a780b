// The day: its place in the count (digits and dots), its sign, its day of the twenty-day
// month, the year's bearer, its week and the week's lord, the day's lord and its ceremony.
import { el, dotsOf, named } from "./dom.mjs";
import { t } from "./texts.mjs";

function field(name, value, ...shown) {
  return el("span", { "data-field": name, "data-value": value === null || value === undefined ? "" : String(value) }, shown);
}

function row(label, ...shown) {
  return el("div", { class: "fact" }, el("dt", { text: label }), el("dd", {}, shown));
}

export function dayView(day, weekdayName) {
  const stepper = el("div", { class: "stepper" },
    el("button", { type: "button", "data-step": "-1", "aria-label": t("Previous day"), text: "‹" }),
    el("h2", {}, field("date", day.date, day.date), el("span", { class: "weekday", text: ` ${weekdayName}` })),
    el("button", { type: "button", "data-step": "1", "aria-label": t("Next day"), text: "›" }));
  if (day.uncounted) {
    return [stepper, el("p", { class: "uncounted" },
      field("uncounted", "true", t("The uncounted day"))),
      el("p", { text: t("This day is not counted under this rule.") })];
  }
  const sign = named(day.sign_name);
  const count = el("section", { class: "count", "aria-label": t("The count") },
    el("p", { class: "count-line" },
      field("number", day.number, String(day.number)), " ",
      field("sign_name", day.sign_name, sign)),
    dotsOf(day.number),
    el("p", { class: "meaning" },
      field("sign_meaning", day.sign_meaning, t(day.sign_meaning)), " · ",
      el("span", { text: `${t("Sign")} ` }), field("sign", day.sign, String(day.sign)), " / 20"));
  const bearer = day.year_bearer;
  const facts = el("dl", { class: "facts" },
    row(t("Day of the twenty-day month"),
      field("solar_month_day", day.solar_month_day, String(day.solar_month_day)), " ",
      field("solar_month_name", day.solar_month_name, day.solar_month_name), " (",
      field("solar_month", day.solar_month, String(day.solar_month)), ")"),
    row(t("Year bearer"), field("year_bearer", bearer ? `${bearer.number} ${bearer.sign_name}` : "",
      bearer ? `${bearer.number} ${named(bearer.sign_name)}` : t("none"))),
    row(t("Week (trecena)"), field("week", day.week.sign_name, `1 ${named(day.week.sign_name)}`)),
    row(t("Lord of the week"), field("week_ruler", day.week.ruler, t(day.week.ruler))),
    row(t("Lord of the day"), field("day_ruler", day.day_ruler, t(day.day_ruler))),
    row(t("Ceremony"), field("ceremony", day.ceremony ?? "", day.ceremony ? t(day.ceremony) : t("none"))));
  return [stepper, count, facts, el("p", { class: "hint", text: t("Swipe or use the arrow keys to step a day.") })];
}
