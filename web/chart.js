// The gear chart as an inline SVG, drawn from the chart geometry of the
// module's view: every position, tick and name comes from the view, which
// places them from 0 to 1 across the plot; this file only maps that onto the
// chart's width in pixels and lays out the margins around it. Built with
// createElementNS and textContent only, so no text becomes markup.

const kSvg = 'http://www.w3.org/2000/svg';

// The margins around the plot, in pixels of the drawn chart: the speed axis
// above, the lane labels on the left, the gear axis and the legend below.
const kTop = 44;
const kLeft = 56;
const kRight = 18;
const kBottom = 70;
// Each lane's height, so that a dot and its neighbour lane's never touch.
const kLaneHeight = 30;
const kDotRadius = 5.5;
// A tick label is left out when it would overlap the one before: a label's
// width is guessed from its characters at the chart's font size, a wide
// (CJK) character counted twice.
const kCharacterWidth = 7.5;
const kTickGap = 6;

function guessedWidth(label) {
  let units = 0;
  for (const character of label) units += character.codePointAt(0) >= 0x2e80 ? 2 : 1;
  return units * kCharacterWidth;
}
// Below this width the chart is drawn at this width and scaled down.
const kNarrowest = 300;

function svg(tag, attributes = {}, children = []) {
  const made = document.createElementNS(kSvg, tag);
  for (const [name, value] of Object.entries(attributes)) made.setAttribute(name, String(value));
  for (const child of children) made.append(child);
  return made;
}

function text(x, y, content, attributes = {}) {
  const made = svg('text', { x, y, ...attributes });
  made.textContent = content;
  return made;
}

// A dot of the chart's legend and plot: a diamond for a near duplicate of
// another gear, a circle otherwise.
function shape(x, y, duplicate, radius = kDotRadius) {
  if (!duplicate) return svg('circle', { cx: x, cy: y, r: radius, class: 'shape' });
  const r = radius * 1.3;
  return svg('polygon', { points: `${x},${y - r} ${x + r},${y} ${x},${y + r} ${x - r},${y}`, class: 'shape' });
}

// The labels of an axis that fit side by side from left to right; the
// ticks themselves are all drawn.
function fittingLabels(ticks, left, width) {
  let end = -Infinity;
  return ticks.filter((tick) => {
    const half = guessedWidth(tick.label) / 2;
    const x = left + tick.x * width;
    if (x - half < end + kTickGap) return false;
    end = x + half;
    return true;
  });
}

export class Chart {
  // The chart's section, its picker of the axis and the place of its SVG;
  // `send` takes the rider's choice of axis.
  constructor(send) {
    this.part = document.getElementById('chart');
    this.box = document.getElementById('chart-box');
    this.axis = document.getElementById('chart-axis');
    this.axisLabel = document.getElementById('chart-axis-label');
    this.title = document.getElementById('chart-title');
    this.options = [];
    this.chart = null;
    this.width = 0;
    // The dot of each table row, by "table:place", and the row of each dot.
    this.dots = new Map();
    this.rows = new Map();
    this.axis.addEventListener('change', () => {
      const option = this.options[this.axis.selectedIndex];
      if (option) send({ type: 'pickChartAxis', axis: option.value });
    });
    // Drawn again at the new width, so that its text keeps its size. The
    // width is the observer's: reading it from the box while drawing would
    // lay the page out again in the middle of every update.
    new ResizeObserver(([entry]) => {
      const width = Math.round(entry.contentRect.width);
      if (width === this.width) return;
      this.width = width;
      if (this.chart) this.draw();
    }).observe(this.box);
  }

  render(chart) {
    this.part.hidden = chart === null;
    this.chart = chart;
    if (chart === null) return;
    this.title.textContent = chart.title;
    const picker = chart.axisPicker;
    this.axisLabel.textContent = picker.label;
    const labels = picker.options.map((option) => option.label);
    const shown = [...this.axis.options].map((option) => option.textContent);
    if (labels.length !== shown.length || labels.some((label, i) => label !== shown[i]))
      this.axis.replaceChildren(...labels.map((label, i) => {
        const option = document.createElement('option');
        option.value = String(i);
        option.textContent = label;
        return option;
      }));
    this.options = picker.options;
    this.axis.selectedIndex = picker.options.findIndex((option) => option.value === picker.selected);
    this.draw();
  }

  // Links the rows of the tables just shown to their dots: pointing at or
  // focusing a row lights its dot, pointing at a dot lights its row. A row
  // is named by its table's index in the view and its place in the ladder,
  // as the dots name it.
  // A row shown again for another gear keeps its listeners, which look its
  // gear up when they are called.
  link(tableIndex, rowElement, place) {
    const key = `${tableIndex}:${place}`;
    this.rows.set(key, rowElement);
    const linked = rowElement.dataset.gear !== undefined;
    rowElement.dataset.gear = key;
    if (linked) return;
    const light = (on) => this.dots.get(rowElement.dataset.gear)?.classList.toggle('lit', on);
    rowElement.addEventListener('pointerenter', () => light(true));
    rowElement.addEventListener('pointerleave', () => light(false));
    rowElement.addEventListener('focusin', () => light(true));
    rowElement.addEventListener('focusout', () => light(false));
  }

  // Forgets the rows of the tables shown before, which are replaced.
  unlinkRows() {
    this.rows.clear();
  }

  draw() {
    const chart = this.chart;
    // Until the observer has measured the box, it is measured once here.
    if (this.width === 0) this.width = this.box.clientWidth;
    const width = Math.max(kNarrowest, this.width);
    const plotWidth = width - kLeft - kRight;
    const plotHeight = Math.max(1, chart.lanes.length) * kLaneHeight;
    const height = kTop + plotHeight + kBottom;
    const xOf = (x) => kLeft + x * plotWidth;
    const yOf = (y) => kTop + y * plotHeight;
    const top = kTop;
    const bottom = kTop + plotHeight;

    const drawn = svg('svg', {
      viewBox: `0 0 ${width} ${height}`, preserveAspectRatio: 'xMidYMin meet',
      role: 'img', 'aria-labelledby': 'chart-svg-title', 'aria-describedby': 'chart-svg-description',
      class: 'chart-svg',
    });
    const title = svg('title', { id: 'chart-svg-title' });
    title.textContent = chart.title;
    const description = svg('desc', { id: 'chart-svg-description' });
    description.textContent = chart.description;
    drawn.append(title, description);

    // The grid at the gear axis's ticks, its labels below and the speed's
    // above, each axis's title beyond its labels.
    const grid = svg('g', { class: 'grid' });
    for (const tick of chart.ticks) grid.append(svg('line', { x1: xOf(tick.x), x2: xOf(tick.x), y1: top, y2: bottom }));
    grid.append(svg('rect', { x: kLeft, y: top, width: plotWidth, height: plotHeight, class: 'frame' }));
    const axes = svg('g', { class: 'axis' });
    for (const tick of fittingLabels(chart.ticks, kLeft, plotWidth))
      axes.append(text(xOf(tick.x), bottom + 16, tick.label, { 'text-anchor': 'middle' }));
    for (const tick of chart.speedTicks)
      axes.append(svg('line', { x1: xOf(tick.x), x2: xOf(tick.x), y1: top - 4, y2: top, class: 'tick' }));
    for (const tick of fittingLabels(chart.speedTicks, kLeft, plotWidth))
      axes.append(text(xOf(tick.x), top - 8, tick.label, { 'text-anchor': 'middle' }));
    axes.append(text(kLeft + plotWidth / 2, bottom + 34, chart.axisTitle, { 'text-anchor': 'middle', class: 'axis-title' }));
    axes.append(text(kLeft + plotWidth / 2, top - 26, chart.speedTitle, { 'text-anchor': 'middle', class: 'axis-title' }));
    for (const lane of chart.lanes)
      axes.append(text(kLeft - 8, yOf(lane.y) + 4, lane.label, { 'text-anchor': 'end', class: 'lane' }));

    const joins = svg('g', { class: 'joins' });
    for (const [from, to] of chart.joins) {
      const a = chart.dots[from];
      const b = chart.dots[to];
      joins.append(svg('line', {
        x1: xOf(a.x), y1: yOf(chart.lanes[a.lane].y), x2: xOf(b.x), y2: yOf(chart.lanes[b.lane].y),
        class: a.table === 1 ? 'b' : 'a',
      }));
    }

    const target = chart.targetX === null ? [] : [svg('line', {
      x1: xOf(chart.targetX), x2: xOf(chart.targetX), y1: top - 2, y2: bottom + 2, class: 'target',
    })];

    this.dots.clear();
    const dots = svg('g', { class: 'dots' });
    for (const dot of chart.dots) {
      const classes = ['dot', dot.table === 1 ? 'b' : 'a'];
      if (dot.cross) classes.push('cross');
      const made = svg('g', { class: classes.join(' ') }, [shape(xOf(dot.x), yOf(chart.lanes[dot.lane].y), dot.duplicate)]);
      const name = svg('title');
      name.textContent = dot.name;
      made.append(name);
      const key = `${dot.table}:${dot.row}`;
      made.addEventListener('pointerenter', () => this.rows.get(key)?.classList.add('lit'));
      made.addEventListener('pointerleave', () => this.rows.get(key)?.classList.remove('lit'));
      this.dots.set(key, made);
      dots.append(made);
    }

    // The legend below the gear axis's title, left to right.
    const legend = svg('g', { class: 'legend' });
    const legendY = bottom + 56;
    let x = kLeft;
    for (const [duplicate, cross, label] of [[true, false, chart.legend.duplicate], [false, true, chart.legend.cross]]) {
      const sample = svg('g', { class: cross ? 'dot sample a cross' : 'dot sample a' }, [shape(x + kDotRadius, legendY - 4, duplicate)]);
      legend.append(sample, text(x + 3 * kDotRadius, legendY, label));
      x += 3 * kDotRadius + guessedWidth(label) + 20;
    }

    drawn.append(grid, axes, ...target, joins, dots, legend);
    this.box.replaceChildren(drawn);
  }
}
