// The page's address: #/VIEW/ARGUMENT?rule=..&lang=.. (find takes its fields in the query).
export const views = ["day", "month", "compare", "find"];

export function readAddress(hash = location.hash) {
  const text = hash.replace(/^#\/?/, "");
  const [path, query = ""] = splitOnce(text, "?");
  const [view, argument = ""] = splitOnce(path, "/");
  const params = new URLSearchParams(query);
  return { view: views.includes(view) ? view : "", argument, params };
}

function splitOnce(text, separator) {
  const at = text.indexOf(separator);
  return at < 0 ? [text] : [text.slice(0, at), text.slice(at + 1)];
}

export function addressOf(view, argument, params) {
  const query = params.toString();
  return `#/${view}${argument ? `/${argument}` : ""}${query ? `?${query}` : ""}`;
}

// The rule and the language an address keeps on every view.
export function keptParams(params) {
  const kept = new URLSearchParams();
  for (const name of ["rule", "lang"]) if (params.has(name)) kept.set(name, params.get(name));
  return kept;
}

// Today as the browser's clock and zone have it.
export function today() {
  const now = new Date();
  return `${String(now.getFullYear()).padStart(4, "0")}-${pad(now.getMonth() + 1)}-${pad(now.getDate())}`;
}

export function pad(n) {
  return String(n).padStart(2, "0");
}

// YYYY-MM (a year before 1 as -YYYY) of a date written YYYY-MM-DD.
export function monthOfDate(date) {
  const found = /^(-?\d+)-(\d{2})/.exec(date);
  return found ? `${found[1]}-${found[2]}` : date;
}

// The month `by` months after YYYY-MM.
export function shiftedMonth(yearMonth, by) {
  const found = /^(-?)(\d+)-(\d{2})$/.exec(yearMonth);
  if (!found) return yearMonth;
  const year = (found[1] ? -1 : 1) * Number(found[2]);
  const index = year * 12 + Number(found[3]) - 1 + by;
  const shiftedYear = Math.floor(index / 12);
  const shown = `${shiftedYear < 0 ? "-" : ""}${String(Math.abs(shiftedYear)).padStart(4, "0")}`;
  return `${shown}-${pad(index - shiftedYear * 12 + 1)}`;
}
