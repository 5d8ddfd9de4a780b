// The next or previous dates with a number, a sign, a twenty-day month, a day of one or a
// ceremony, as `find` finds them; the form's fields are the address's.
import { el, named } from "./dom.mjs";
import { t } from "./texts.mjs";

export const findFields = ["number", "sign", "month", "month_day", "ceremony", "from", "previous", "count"];

function input(name, label, attributes = {}) {
  const id = `find-${name}`;
  return el("div", { class: "field" }, el("label", { for: id, text: label }),
    el("input", { id, name, autocomplete: "off", ...attributes }));
}

function check(name, label, checked) {
  const id = `find-${name}`;
  return el("div", { class: "field check" },
    el("input", { id, name, type: "checkbox", value: "1", checked }), el("label", { for: id, text: label }));
}

export function findForm(params, from, onSearch) {
  const value = (name) => params.get(name) ?? "";
  const form = el("form", { id: "find", class: "find", onsubmit: (event) => {
    event.preventDefault();
    const data = new FormData(form);
    const asked = new URLSearchParams();
    for (const name of findFields) {
      const given = String(data.get(name) ?? "").trim();
      if (given !== "") asked.set(name, given);
    }
    onSearch(asked);
  } },
    input("number", t("Number"), { inputmode: "numeric", value: value("number") }),
    input("sign", t("Sign"), { value: value("sign") }),
    input("month", t("Twenty-day month"), { value: value("month") }),
    input("month_day", t("Day of the month"), { inputmode: "numeric", value: value("month_day") }),
    check("ceremony", t("only with a ceremony"), params.get("ceremony") === "1"),
    input("from", t("From (YYYY-MM-DD)"), { value: value("from") || from }),
    check("previous", t("Search backward"), params.get("previous") === "1"),
    input("count", t("How many"), { inputmode: "numeric", value: value("count") }),
    el("button", { type: "submit", class: "primary", text: t("Search") }));
  return form;
}

export function foundList(found, dayAddress) {
  return [
    el("h2", { text: t("Dates found") }),
    el("ol", { id: "found" }, found.dates.map((day) => el("li", { "data-date": day.date },
      el("a", { href: dayAddress(day.date) },
        el("span", { class: "found-date", text: day.date }), " ",
        el("span", { text: day.uncounted ? t("The uncounted day") : `${day.number} ${named(day.sign_name)}` }),
        day.uncounted ? "" : ` · ${day.solar_month_day} ${day.solar_month_name}`,
        day.ceremony ? ` · ${t(day.ceremony)}` : "")))),
    found.note ? el("p", { class: "note", text: found.note }) : null];
}
