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

// A sign's name as the program writes it, in lower case ("1 acatl"), as the name tables do.
export function named(text) {
  return text;
}

// A sign's name in the month grid's narrow cells: its first five letters, as the month
// screen abbreviates it; the whole name goes to the cell's label.
export function abbreviated(text) {
  return text ? text.slice(0, 5) : text;
}
