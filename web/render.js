// Puts the module's view into the page: the set-up forms, the gear tables
// and their summaries, and the chart linked to them. Every text comes from
// the view, already in the page's language and number format; nothing here
// computes a figure. Text goes in only as textContent or a property, never
// as markup, so a text that looks like markup stays text.

import { Chart } from './chart.js';

// Where each of a form's controls sits, as the window lays them out: a
// catalogue list before what it fills in. Keyed by the view's field and
// picker names, never by their captions. A control the view has and this
// list lacks goes after the others, so that nothing the module shows is lost.
const kFormLayout = [
  ['picker', 'crankset'], ['field', 'chainrings'],
  ['picker', 'cassette'], ['field', 'sprockets'],
  ['picker', 'hub'],
  ['picker', 'tyre'], ['tyreText', 'tyre'], ['field', 'circumference'],
  ['picker', 'crank'], ['field', 'cadence'], ['field', 'speed'], ['picker', 'unit'],
];
// The controls that hold a list or a long catalogue caption take a row.
const kWide = new Set(['field:chainrings', 'field:sprockets', 'picker:crankset', 'picker:cassette', 'picker:hub', 'picker:tyre']);
// Tooth lists are typed with spaces or hyphens between counts; the other
// fields take one number, for which a phone shows its number keys.
const kListFields = new Set(['chainrings', 'sprockets']);

function element(tag, properties = {}, children = []) {
  const made = document.createElement(tag);
  Object.assign(made, properties);
  for (const child of children) made.append(child);
  return made;
}

// A typed field's text from the view, unless the rider is typing in it: the
// field keeps what was typed, a refused text included, and a text the module
// rewrote (a list put in order) is taken once the field is left.
function showText(input, text) {
  if (input.value !== text && document.activeElement !== input) input.value = text;
}

// Its problem beside a field, announced when it changes; the field is marked
// invalid and described by it while there is one.
function showProblem(input, live, problem) {
  live.textContent = problem ?? '';
  if (problem) {
    input.setAttribute('aria-invalid', 'true');
    input.setAttribute('aria-describedby', live.id);
  } else {
    input.removeAttribute('aria-invalid');
    input.removeAttribute('aria-describedby');
  }
}

// One set-up form, built once for the controls the view names and then only
// updated, so that focus, the caret and the live regions stay as they are
// while the rider types.
class SetupForm {
  constructor(side, container, notes, send) {
    this.side = side;
    this.container = container;
    this.notes = notes;
    this.send = send;
    this.controls = new Map();
    // The view's item of each control, as last shown.
    this.shown = new Map();
    this.shape = '';
  }

  // The form's controls in the layout's order, as [key, item] pairs.
  static ordered(form) {
    const items = new Map();
    for (const field of form.fields) items.set(`field:${field.field}`, field);
    for (const picker of form.pickers) items.set(`picker:${picker.picker}`, picker);
    if (form.tyreText) items.set('tyreText:tyre', form.tyreText);
    const order = kFormLayout.map(([kind, name]) => `${kind}:${name}`).filter((key) => items.has(key));
    for (const key of items.keys()) if (!order.includes(key)) order.push(key);
    return order.map((key) => [key, items.get(key)]);
  }

  build(form) {
    this.controls.clear();
    this.container.replaceChildren();
    for (const [key] of SetupForm.ordered(form)) {
      const [kind, name] = key.split(':');
      const id = `${this.side}-${kind}-${name}`;
      const label = element('label', { htmlFor: id });
      let control;
      if (kind === 'picker') {
        control = element('select', { id });
        control.addEventListener('change', () => {
          const option = this.controls.get(key).options[control.selectedIndex];
          if (!option) return;
          // The tyre list's first entry stands for a circumference typed
          // rather than a tyre picked: it is chosen by typing one, so the
          // list shows the tyre again and the rider is taken to the field.
          if (name === 'tyre' && option.value === null) {
            this.updatePicker(this.controls.get(key), this.shown.get(key));
            this.controls.get('field:circumference')?.control.focus();
            return;
          }
          this.send({ type: 'pick', side: this.side, picker: name, value: option.value });
        });
      } else {
        control = element('input', {
          id, type: 'text', autocomplete: 'off', spellcheck: false,
          inputMode: kind === 'field' && !kListFields.has(name) ? 'decimal' : 'text',
        });
        control.setAttribute('autocapitalize', 'off');
        if (kind === 'field') {
          control.addEventListener('input', () =>
            this.send({ type: 'editSetupText', side: this.side, field: name, text: control.value }));
          // The sprockets are put in order once the rider has finished typing them.
          if (name === 'sprockets')
            control.addEventListener('blur', () => this.send({ type: 'finishSprockets', side: this.side }));
        } else {
          control.addEventListener('change', () =>
            this.send({ type: 'typeTyre', side: this.side, text: control.value }));
        }
      }
      const problem = element('p', { id: `${id}-problem`, className: 'problem' });
      problem.setAttribute('aria-live', 'polite');
      const item = element('div', { className: kWide.has(key) ? 'item wide' : 'item' }, [label, control, problem]);
      this.container.append(item);
      this.controls.set(key, { label, control, problem, options: [] });
    }
  }

  update(form) {
    const items = SetupForm.ordered(form);
    const shape = items.map(([key]) => key).join(' ');
    if (shape !== this.shape) {
      this.build(form);
      this.shape = shape;
    }
    for (const [key, item] of items) {
      this.shown.set(key, item);
      const parts = this.controls.get(key);
      parts.label.textContent = item.label;
      if (key.startsWith('picker:')) this.updatePicker(parts, item);
      else {
        showText(parts.control, item.text);
        showProblem(parts.control, parts.problem, item.problem);
      }
    }
    const notes = [form.stale, form.hubMisfit].filter((note) => note);
    this.notes.textContent = notes.join(' ');
    this.notes.hidden = notes.length === 0;
  }

  // A list's options are replaced only when they change, so that an open
  // list is not closed under the rider by an update of another field.
  updatePicker(parts, picker) {
    const select = parts.control;
    const labels = picker.options.map((option) => option.label);
    const shown = [...select.options].map((option) => option.textContent);
    if (labels.length !== shown.length || labels.some((label, i) => label !== shown[i]))
      select.replaceChildren(...labels.map((label, i) => element('option', { value: String(i), textContent: label })));
    parts.options = picker.options;
    const selected = picker.options.findIndex((option) => option.value === picker.selected);
    select.selectedIndex = selected;
  }
}

// A gear table as a real table, named by its heading; updateTable fills it.
function tableElement(labelId) {
  const made = element('table');
  made.setAttribute('aria-labelledby', labelId);
  return made;
}

function setText(node, text) {
  if (node.textContent !== text) node.textContent = text;
}

// Shows `table` in `shown`, a table element, changing only what differs: a
// column header for each figure with its explanation as a tooltip, the
// column the rows are ordered by marked so, each gear's name as its row's
// header. A keystroke changes a few figures, and rebuilding every row would
// lay the page out anew. `link` is given each row with its place in the
// ladder, by which the chart names it.
function updateTable(shown, table, order, link) {
  let head = shown.tHead;
  if (!head) {
    head = shown.createTHead();
    head.insertRow().append(element('td'));
  }
  const headRow = head.rows[0];
  table.columns.forEach((column, i) => {
    let header = headRow.cells[i + 1];
    if (!header) {
      header = element('th', { scope: 'col' });
      headRow.append(header);
    }
    setText(header, column.title);
    if (header.title !== column.tip) header.title = column.tip;
    if (i === order.column) header.setAttribute('aria-sort', order.descending ? 'descending' : 'ascending');
    else header.removeAttribute('aria-sort');
  });
  while (headRow.cells.length > table.columns.length + 1) headRow.lastChild.remove();

  const body = shown.tBodies[0] ?? shown.createTBody();
  table.rows.forEach((row, r) => {
    let shownRow = body.rows[r];
    if (!shownRow) {
      // The row's header takes focus from a tap or a click, so that a touch
      // lights the row's dot as a pointer does; the tab order stays the
      // table box's alone.
      shownRow = element('tr', {}, [element('th', { scope: 'row', tabIndex: -1 })]);
      body.append(shownRow);
    }
    const classes = [row.cross ? 'cross' : '', row.duplicate ? 'duplicate' : ''].filter((name) => name).join(' ');
    if (shownRow.className !== classes) shownRow.className = classes;
    setText(shownRow.cells[0], row.name);
    row.cells.forEach((text, c) => {
      const cell = shownRow.cells[c + 1] ?? shownRow.appendChild(element('td'));
      setText(cell, text);
    });
    while (shownRow.cells.length > row.cells.length + 1) shownRow.lastChild.remove();
    link(shownRow, row.place);
  });
  while (body.rows.length > table.rows.length) body.lastChild.remove();
}

// The tables' order: a column, its direction, and whether the gears are
// grouped by chainring first. Each change sends the whole order.
class OrderBar {
  constructor(send) {
    this.column = document.getElementById('order-column');
    this.direction = document.getElementById('order-direction');
    this.grouped = document.getElementById('order-grouped');
    const sendOrder = () => send({
      type: 'orderTable', column: this.column.selectedIndex,
      descending: this.direction.value === 'descending', grouped: this.grouped.checked,
    });
    for (const control of [this.column, this.direction, this.grouped]) control.addEventListener('change', sendOrder);
  }

  update(view, table) {
    const texts = {
      'order-column-label': view.words.sortColumn, 'order-direction-label': view.words.sortOrder,
      'order-ascending': view.words.ascending, 'order-descending': view.words.descending,
      'order-grouped-label': view.words.grouped,
    };
    for (const [id, text] of Object.entries(texts)) document.getElementById(id).textContent = text;
    document.getElementById('order').hidden = table === undefined;
    if (table === undefined) return;
    const titles = table.columns.map((column) => column.title);
    const shown = [...this.column.options].map((option) => option.textContent);
    if (titles.length !== shown.length || titles.some((title, i) => title !== shown[i]))
      this.column.replaceChildren(...titles.map((title, i) => element('option', { value: String(i), textContent: title })));
    this.column.selectedIndex = view.order.column;
    this.direction.value = view.order.descending ? 'descending' : 'ascending';
    this.grouped.checked = view.order.grouped;
  }
}

// Everything of the view that the page shows, but the page-level message
// (the page adds its own there).
export class Renderer {
  constructor(send) {
    this.forms = ['a', 'b'].map((side) =>
      new SetupForm(side, document.getElementById(`setup-${side}-fields`),
        document.getElementById(`setup-${side}-notes`), send));
    this.order = new OrderBar(send);
    this.chart = new Chart(send);
  }

  render(view) {
    const words = view.words;
    document.documentElement.lang = view.language;
    document.title = words.title;
    const texts = {
      title: words.title, open: words.open, save: words.save, share: words.share,
      'compare-label': words.compare, 'setup-a-title': words.setupA, 'setup-b-title': words.setupB,
      'copy-a-to-b': words.copyAToB, swap: words.swap,
      'table-a-summary-label': words.summary, 'table-b-summary-label': words.summary,
    };
    for (const [id, text] of Object.entries(texts)) document.getElementById(id).textContent = text;

    document.getElementById('compare').checked = view.comparing;
    document.getElementById('setup-b').hidden = !view.comparing;
    view.setups.forEach((form, i) => this.forms[i].update(form));

    this.order.update(view, view.tables[0]);
    // Each table goes to its set-up's place: A has none before it first
    // holds a valid set-up, while B may.
    this.chart.unlinkRows();
    for (const side of ['a', 'b']) {
      const index = view.tables.findIndex((shown) => shown.side === side);
      const part = document.getElementById(`table-${side}`);
      part.hidden = index < 0;
      if (index < 0) continue;
      const table = view.tables[index];
      document.getElementById(`table-${side}-title`).textContent = table.title;
      // While a field of its form is refused, the table is the last valid
      // set-up's, and says so above its figures too.
      document.getElementById(`table-${side}-stale`).textContent = view.setups.find((form) => form.side === side)?.stale ?? '';
      const link = (row, place) => this.chart.link(index, row, place);
      const box = document.getElementById(`table-${side}-box`);
      if (!box.firstElementChild) box.append(tableElement(`table-${side}-title`));
      updateTable(box.firstElementChild, table, view.order, link);
      document.getElementById(`table-${side}-summary`).textContent = table.summary;
    }
    this.chart.render(view.chart);
  }
}
