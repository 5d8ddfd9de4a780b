// One date under every correlation side by side, as `compare` gives it.
import { el, named } from "./dom.mjs";
import { t } from "./texts.mjs";

export function compareView(comparison, ruleName) {
  const rows = comparison.correlations.map((day) => el("tr", {
    "data-rule": day.rule.name,
    "data-number": day.uncounted ? "" : day.number, "data-sign": day.uncounted ? "" : day.sign,
    "data-solar-month": day.uncounted ? "" : day.solar_month,
    "data-solar-month-day": day.uncounted ? "" : day.solar_month_day,
    "data-uncounted": String(day.uncounted) },
    el("th", { scope: "row", text: ruleName(day.rule) }),
    el("td", {}, day.uncounted ? t("The uncounted day") : [
      el("span", { class: "counted", text: `${day.number} ${named(day.sign_name)}` }),
      el("span", { class: "solar", text: `${day.solar_month_day} ${day.solar_month_name}` })]),
    el("td", {}, day.uncounted ? "" : [
      el("span", { text: day.year_bearer ? `${day.year_bearer.number} ${named(day.year_bearer.sign_name)}` : "" }),
      el("span", { class: "solar", text: day.ceremony ? t(day.ceremony) : "" })])));
  return [
    el("h2", { text: `${t("Every correlation on one date")}: ${comparison.date}` }),
    el("table", { class: "compare", "data-compare": "" },
      el("thead", {}, el("tr", {},
        [t("Correlation"), `${t("The count")} / ${t("Day of the twenty-day month")}`, `${t("Year bearer")} / ${t("Ceremony")}`]
          .map((heading) => el("th", { scope: "col", text: heading })))),
      el("tbody", {}, rows)),
    comparison.not_counting && comparison.not_counting.length
      ? el("p", { class: "note", text: `${t("Their dates do not reach this one")}: ${comparison.not_counting.map((rule) => ruleName(rule)).join(", ")}` })
      : null];
}
