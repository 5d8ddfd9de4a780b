// The month as the printed month page lays it out: a week a row from Sunday, each day with its
// count's number and sign, today marked, each a link to its day.
import { el, named } from "./dom.mjs";
import { t } from "./texts.mjs";

const weekdays = ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"];
const weekdayNames = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"];

export function monthView(month, yearMonth, title, today, dayAddress) {
  const table = el("table", { class: "month", "data-month": yearMonth },
    el("caption", { text: title }),
    el("thead", {}, el("tr", {}, weekdays.map((name) => el("th", { scope: "col", text: t(name) })))));
  const body = el("tbody");
  let week = el("tr");
  const first = weekdayNames.indexOf(month.days[0].weekday);
  for (let blank = 0; blank < first; ++blank) week.append(el("td", { class: "blank" }));
  for (const day of month.days) {
    if (week.children.length === 7) { body.append(week); week = el("tr"); }
    const dayNumber = Number(day.date.slice(-2));
    const label = day.uncounted ? `${day.date}: ${t("The uncounted day")}`
      : `${day.date}: ${day.number} ${named(day.sign_name)}`;
    const link = el("a", {
      href: dayAddress(day.date), "data-date": day.date,
      "data-number": day.uncounted ? "" : day.number, "data-sign": day.uncounted ? "" : day.sign,
      "data-uncounted": day.uncounted ? "true" : null, "aria-label": label },
      el("span", { class: "civil", text: String(dayNumber) }),
      el("span", { class: "counted", text: day.uncounted ? "–" : `${day.number} ${named(day.sign_name)}` }));
    week.append(el("td", { class: day.date === today ? "today" : null,
      "aria-current": day.date === today ? "date" : null }, link));
  }
  while (week.children.length < 7) week.append(el("td", { class: "blank" }));
  body.append(week);
  table.append(body);
  return [
    el("div", { class: "stepper" },
      el("button", { type: "button", "data-step": "-1", "aria-label": t("Previous month"), text: "‹" }),
      el("h2", { text: title }),
      el("button", { type: "button", "data-step": "1", "aria-label": t("Next month"), text: "›" })),
    table];
}
