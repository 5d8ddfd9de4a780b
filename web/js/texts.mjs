// The page's words in the chosen language, from the same catalogue as the program's: i18n/LANG.json
// is made from its .po file, msgid to msgstr (a context joined to its text by "\u0004").
let catalogue = {};

export const languages = ["en", "es"];

// Without a choice in the address: the first of the browser's languages that the page speaks
// (English or Spanish, any region), else English.
export function browserLanguage() {
  const preferred = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || "en"];
  for (const tag of preferred) {
    const code = String(tag).toLowerCase().split("-")[0];
    if (languages.includes(code)) return code;
  }
  return "en";
}

// The catalogue's text, for the library to read too.
export async function loadTexts(language) {
  const response = await fetch(`i18n/${language}.json`);
  const text = await response.text();
  catalogue = JSON.parse(text);
  return text;
}

export function t(english) {
  const found = catalogue[english];
  return typeof found === "string" && found !== "" ? found : english;
}

// A text in a context, as C_() looks it up.
export function tc(context, english) {
  const found = catalogue[`${context}\u0004${english}`];
  return typeof found === "string" && found !== "" ? found : english;
}

// Every element marked data-text shows its text in the language.
export function translatePage(root = document) {
  for (const element of root.querySelectorAll("[data-text]")) element.textContent = t(element.dataset.text);
}
