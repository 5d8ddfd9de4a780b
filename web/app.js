// The page: reads its address, asks the library for the view it names and draws it; the rule
// and the language stay in the address on every view, and every move writes a new address.
import * as library from "./js/library.mjs";
import { addressOf, keptParams, monthOfDate, readAddress, shiftedMonth, today } from "./js/address.mjs";
import { alertOf, el } from "./js/dom.mjs";
import { browserLanguage, loadTexts, t, tc, translatePage } from "./js/texts.mjs";
import { dayView } from "./js/day_view.mjs";
import { monthView } from "./js/month_view.mjs";
import { compareView } from "./js/compare_view.mjs";
import { findForm, foundList } from "./js/find_view.mjs";

const main = document.getElementById("view");
const ruleChoice = document.getElementById("rule");
const newYear = document.getElementById("new-year");
const languageChoice = document.getElementById("lang");
const monthNames = ["January", "February", "March", "April", "May", "June", "July", "August",
  "September", "October", "November", "December"];
const namedRules = ["sahagun", "duran", "vaillant", "caso"];

let language = "";
let namedRuleDates = [];
let current = null;  // the address drawn
let drawing = 0;  // the latest draw: an older one that waited on a catalogue gives way

const ruleOf = (params) => params.get("rule") || "";

function go(view, argument, params, replace = false) {
  const address = addressOf(view, argument, params);
  if (address === location.hash) return;
  if (replace) {
    history.replaceState(null, "", address);
    draw();
  } else {
    location.hash = address;
  }
}

const dayAddress = (params) => (date) => addressOf("day", date, keptParams(params));

async function speak(chosen) {
  if (chosen === language) return;
  const catalogue = await loadTexts(chosen);
  library.useLanguage(chosen, catalogue);
  language = chosen;
  document.documentElement.lang = chosen;
  document.title = t("The Quelvandor");
  translatePage();
  const rules = library.rules();
  namedRuleDates = rules.map((rule) => rule.new_year).filter(Boolean);
  for (const rule of rules) ruleChoice.querySelector(`option[value="${rule.key}"]`).textContent = rule.name;
}

function showChoices(params) {
  const rule = ruleOf(params) || "sahagun";
  const custom = !namedRules.includes(rule);
  ruleChoice.value = custom ? "custom" : rule;
  if (custom) newYear.value = rule;
  document.getElementById("new-year-field").hidden = !custom;
  languageChoice.value = language;
}

function navigate(date, params) {
  const kept = keptParams(params);
  const links = {
    day: addressOf("day", date, kept),
    month: addressOf("month", monthOfDate(date), kept),
    compare: addressOf("compare", date, kept),
    find: addressOf("find", "", new URLSearchParams([...kept, ["from", date]])),
  };
  for (const link of document.querySelectorAll("a[data-nav]")) {
    link.href = links[link.dataset.nav];
    if (link.dataset.nav === current.view) link.setAttribute("aria-current", "page");
    else link.removeAttribute("aria-current");
  }
  document.getElementById("home").href = addressOf("day", today(), kept);
}

function monthTitle(yearMonth) {
  const [, sign, year, month] = /^(-?)(\d+)-(\d{2})$/.exec(yearMonth) ?? [];
  if (!month) return yearMonth;
  return tc("month and year", "%1$s %2$s").replace("%1$s", t(monthNames[Number(month) - 1]))
    .replace("%2$s", `${sign}${Number(year)}`);
}

function drawView(address) {
  const { view, argument, params } = address;
  const rule = ruleOf(params);
  const date = argument || today();
  switch (view) {
    case "day": {
      const day = library.day(date, rule);
      navigate(day.date, params);
      return dayView(day, t(day.weekday));
    }
    case "month": {
      const yearMonth = argument || monthOfDate(today());
      const month = library.month(yearMonth, rule);
      navigate(month.days[0].date, params);
      return monthView(month, yearMonth, monthTitle(yearMonth), today(), dayAddress(params));
    }
    case "compare": {
      const custom = rule && !namedRules.includes(rule) && !namedRuleDates.includes(rule) ? rule : "";
      const comparison = library.compare(date, custom);
      navigate(comparison.date, params);
      return compareView(comparison, (shown) => {
        const named = library.rules().find((known) => known.key === shown.name);
        return named ? named.name : `${t("Custom new year's day")} ${shown.new_year}`;
      });
    }
    case "find": {
      const from = params.get("from") || today();
      navigate(from, params);
      const form = findForm(params, from, (asked) => {
        for (const [name, value] of keptParams(params)) asked.set(name, value);
        go("find", "", asked);
      });
      const searched = ["number", "sign", "month", "month_day", "ceremony"].some((name) => params.has(name));
      if (!searched) return [form];
      try {
        const found = library.find({
          number: params.get("number") ?? "", sign: params.get("sign") ?? "",
          month: params.get("month") ?? "", monthDay: params.get("month_day") ?? "",
          ceremony: params.get("ceremony") === "1", from, previous: params.get("previous") === "1",
          count: params.get("count") ?? "" }, rule);
        return [form, ...foundList(found, dayAddress(params))];
      } catch (failure) {
        if (!(failure instanceof library.LibraryFailure)) throw failure;
        return [form, alertOf(failure.message)];
      }
    }
    default:
      return [];
  }
}

async function draw() {
  const address = readAddress();
  if (!address.view) {
    const kept = keptParams(address.params);
    history.replaceState(null, "", addressOf("day", today(), kept));
    return draw();
  }
  main.removeAttribute("data-ready");
  const mine = ++drawing;
  current = address;
  main.dataset.view = address.view;
  await speak(address.params.get("lang") || browserLanguage());
  if (mine !== drawing) return;
  showChoices(address.params);
  let shown;
  try {
    shown = drawView(address);
  } catch (failure) {
    if (!(failure instanceof library.LibraryFailure)) throw failure;
    shown = [alertOf(failure.message)];
  }
  main.replaceChildren(...shown.filter(Boolean));
  main.dataset.ready = "1";
}

// A day or a month before or after the one shown.
function stepBy(by) {
  const { view, argument, params } = current;
  try {
    if (view === "day") go("day", library.step(argument || today(), by, ruleOf(params)), params);
    if (view === "month") go("month", shiftedMonth(argument || monthOfDate(today()), by), params);
  } catch (failure) {
    if (!(failure instanceof library.LibraryFailure)) throw failure;
    main.replaceChildren(alertOf(failure.message));
  }
}

function withParam(name, value) {
  const params = new URLSearchParams(current.params);
  if (value) params.set(name, value); else params.delete(name);
  go(current.view || "day", current.argument, params);
}

function chooseRule() {
  const custom = ruleChoice.value === "custom";
  document.getElementById("new-year-field").hidden = !custom;
  if (!custom) withParam("rule", ruleChoice.value);
  else if (/^\d{2}-\d{2}$/.test(newYear.value)) withParam("rule", newYear.value);
  else newYear.focus();
}

function listen() {
  window.addEventListener("hashchange", draw);
  ruleChoice.addEventListener("change", chooseRule);
  newYear.addEventListener("change", () => withParam("rule", newYear.value.trim()));
  languageChoice.addEventListener("change", () => withParam("lang", languageChoice.value));
  main.addEventListener("click", (event) => {
    const button = event.target.closest("button[data-step]");
    if (button) stepBy(Number(button.dataset.step));
  });
  document.addEventListener("keydown", (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    if (event.target.closest("input, select, textarea, [contenteditable]")) return;
    if (event.key === "ArrowLeft") stepBy(-1);
    else if (event.key === "ArrowRight") stepBy(1);
  });
  let touch = null;
  main.addEventListener("touchstart", (event) => {
    touch = event.touches.length === 1 ? { x: event.touches[0].clientX, y: event.touches[0].clientY } : null;
  }, { passive: true });
  main.addEventListener("touchend", (event) => {
    if (!touch) return;
    const dx = event.changedTouches[0].clientX - touch.x;
    const dy = event.changedTouches[0].clientY - touch.y;
    touch = null;
    if (Math.abs(dx) > 60 && Math.abs(dx) > 2 * Math.abs(dy)) stepBy(dx < 0 ? 1 : -1);
  });
}

async function start() {
  await library.loadLibrary();
  listen();
  await draw();
  if ("serviceWorker" in navigator && location.protocol.startsWith("http")) {
    navigator.serviceWorker.register("sw.js").catch(() => {});
  }
}

start().catch((failure) => {
  main.replaceChildren(el("p", { role: "alert", class: "alert", text: String(failure && failure.message || failure) }));
});
