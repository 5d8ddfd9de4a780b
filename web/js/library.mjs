// The library compiled to WebAssembly. Each call answers the JSON the command line's --json
// prints; a refusal or nothing found comes back as {"failure": message}, thrown here as a
// LibraryFailure carrying the library's message.
import createQuelvandor from "../quelvandor.js";

export class LibraryFailure extends Error {}

let library = null;

export async function loadLibrary() {
  library = await createQuelvandor();
}

function answer(text) {
  const value = JSON.parse(text);
  if (value !== null && typeof value === "object" && !Array.isArray(value) && "failure" in value) {
    throw new LibraryFailure(value.failure);
  }
  return value;
}

// The catalogue's texts of a language, for the library's own messages.
export function useLanguage(code, catalogueText) {
  library.language(code, catalogueText);
}

export const day = (date, rule) => answer(library.day(date, rule));
export const step = (date, by, rule) => answer(library.step(date, by, rule)).date;
export const month = (yearMonth, rule) => answer(library.month(yearMonth, rule));
export const compare = (date, customRule) => answer(library.compare(date, customRule));
export const rules = () => answer(library.rules());

export function find({ number = "", sign = "", month: solarMonth = "", monthDay = "", ceremony = false,
                       from, previous = false, count = "" }, rule) {
  return answer(library.find(number, sign, solarMonth, monthDay, ceremony, from, previous, count, rule));
}
