// Elements built from a tag, its attributes (data-* and aria-* as written) and its children.
export function el(tag, attributes = {}, ...children) {
  const element = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) {
    if (value === undefined || value === null || value === false) continue;
    if (name === "text") element.textContent = value;
    else if (name === "class") element.className = value;
    else if (name.startsWith("on")) element.addEventListener(name.slice(2), value);
    else element.setAttribute(name, value === true ? "" : String(value));
  }
  for (const child of children.flat()) {
    if (child === undefined || child === null || child === false) continue;
    element.append(child instanceof Node ? child : document.createTextNode(String(child)));
  }
  return element;
}

// The library's message where the view would be, read out as it appears.
export function alertOf(message) {
  return el("p", { role: "alert", class: "alert", text: message });
}

// The count's number as dots, one for each unit in groups of five, for the eye alone.
export function dotsOf(number) {
  const groups = [];
  for (let left = number; left > 0; left -= 5) {
    groups.push(el("span", { class: "five", text: "●".repeat(Math.min(5, left)) }));
  }
  return el("span", { class: "dots", "data-field": "dots", "aria-hidden": "true" }, groups);
}

// The first letter up: the name tables write the signs in lower case.
export function named(text) {
  return text ? text.charAt(0).toUpperCase() + text.slice(1) : text;
}
