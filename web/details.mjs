// The details panel: the figures behind the verdict of the page in front, as the rules write them. For the star
// the sheet's lines; for the chain its table from the unit outwards with the lowest voltage marked, its lines,
// then the design answers for it as they are found, each with its progress and a button that cancels it. It
// follows each new calculation and the page brought to the front. A region of its own beside or below the
// window's replica, so the window's controls never move, and folded away by the button in its heading; on a
// narrow screen it stands below the controls, the table's rows one under another, each cell with its column's
// header.

// The panel's place by the replica: beside it where the screen has room for both, otherwise below it.
const gap = 8;
const besideWidth = 560;
// Where the browser keeps whether the user folded the panel away.
const foldedKey = 'zelta7-power:details-folded';

function make(doc, tag, className, text) {
    const element = doc.createElement(tag);
    if (className) {
        element.className = className;
    }
    if (text !== undefined) {
        element.textContent = text;
    }
    return element;
}

// The browser's storage may refuse (a private window, storage switched off): the panel then just unfolds.
function readFolded(storage) {
    try {
        return storage?.getItem(foldedKey) === 'true';
    } catch {
        return false;
    }
}

function keepFolded(storage, folded) {
    try {
        storage?.setItem(foldedKey, String(folded));
    } catch {
        // Not kept: the next visit shows the panel unfolded.
    }
}

// One design answer's line: its label, its value, and while it is sought its progress and the button that
// cancels it, named with the label.
function answerRow(doc, index, cancelText, cancel) {
    const entry = make(doc, 'div', 'details-line');
    const label = make(doc, 'dt');
    label.id = `details-answer-${index}`;
    const value = make(doc, 'dd');
    const search = make(doc, 'div', 'details-search');
    const bar = make(doc, 'progress');
    bar.setAttribute('aria-labelledby', label.id);
    const stop = make(doc, 'button', 'details-button', cancelText);
    stop.type = 'button';
    stop.setAttribute('aria-describedby', label.id);
    stop.addEventListener('click', () => cancel(index));
    search.append(bar, stop);
    entry.append(label, value, search);
    return { entry, label, value, search, bar };
}

export class DetailsPanel {
    // `texts` the design's details texts; `report()` makes the report of the page in front, `cancel(index)`
    // cancels the search for answer `index`, and `unfolded()` is told when the panel is unfolded.
    constructor(doc, texts, { report, cancel, unfolded }) {
        this.doc = doc;
        this.texts = texts;
        this.storage = doc.defaultView.localStorage;
        this.calculations = []; // by page, the last with figures: {sheet, answered, report}
        this.answerLines = []; // the chain's design answers as the search has them
        this.answerRows = [];
        this.cancelAnswer = cancel;
        this.unfolded = unfolded;
        this.front = 0;
        this.element = make(doc, 'section', 'details');
        this.element.id = 'details';
        this.build(report);
        this.fold(readFolded(this.storage));
        this.show();
    }

    build(report) {
        const { doc, texts } = this;
        const heading = make(doc, 'h2', 'details-heading');
        this.toggle = make(doc, 'button', 'details-toggle', texts.caption);
        this.toggle.type = 'button';
        this.toggle.id = 'details-toggle';
        this.toggle.setAttribute('aria-controls', 'details-body');
        this.toggle.setAttribute('aria-keyshortcuts', texts.detailsCommand.keys);
        this.toggle.addEventListener('click', () => {
            const folded = this.body.hidden === false;
            this.fold(folded);
            keepFolded(this.storage, folded);
        });
        heading.append(this.toggle);
        this.element.setAttribute('aria-labelledby', this.toggle.id);

        this.body = make(doc, 'div', 'details-body');
        this.body.id = 'details-body';
        this.title = make(doc, 'h3', 'details-title');
        this.table = make(doc, 'table', 'details-table');
        this.table.setAttribute('role', 'table');
        this.legend = make(doc, 'p', 'details-legend', texts.lowestNote);
        this.legend.id = 'details-lowest';
        this.lines = make(doc, 'dl', 'details-lines');
        this.answersTitle = make(doc, 'h3', 'details-title', texts.answersTitle);
        this.answers = make(doc, 'dl', 'details-lines details-answers');
        const buttons = make(doc, 'div', 'details-buttons');
        const reportButton = make(doc, 'button', 'details-button', texts.reportCommand.caption);
        reportButton.type = 'button';
        reportButton.setAttribute('aria-keyshortcuts', texts.reportCommand.keys);
        reportButton.addEventListener('click', report);
        buttons.append(reportButton);
        this.body.append(this.title, this.table, this.legend, this.lines, this.answersTitle, this.answers, buttons);
        this.element.append(heading, this.body);
    }

    get folded() {
        return this.body.hidden;
    }

    fold(folded) {
        const unfolding = this.body.hidden && !folded;
        this.body.hidden = folded;
        this.toggle.setAttribute('aria-expanded', String(!folded));
        if (unfolding) {
            this.unfolded?.();
        }
    }

    // Unfolds the panel and brings it into sight, its heading's button focused.
    reveal() {
        this.fold(false);
        this.toggle.focus();
        this.element.scrollIntoView({ block: 'nearest' });
    }

    // Page `index`'s last calculation with figures: its details sheet, whether the design answers are its
    // (the chain's), and how to report it.
    record(index, calculation) {
        this.calculations[index] = calculation;
        if (index === this.front) {
            this.show();
        }
    }

    showPage(index) {
        this.front = index;
        this.show();
    }

    frontCalculation() {
        return this.calculations[this.front];
    }

    // The design answers' lines changed (answers.mjs).
    answersChanged(lines) {
        this.answerLines = lines;
        this.showAnswers();
    }

    show() {
        const sheet = this.calculations[this.front]?.sheet;
        this.title.textContent = sheet ? sheet.title : this.texts.noCalculation;
        this.showTable(sheet?.headers ?? [], sheet?.rows ?? []);
        this.lines.replaceChildren(
            ...(sheet?.lines ?? []).map(({ label, value }) => {
                const entry = make(this.doc, 'div', 'details-line');
                entry.append(make(this.doc, 'dt', '', label), make(this.doc, 'dd', '', value));
                return entry;
            }),
        );
        this.showAnswers();
    }

    // The chain's table: its header row, then a row for each sensor, the lowest marked and described by the
    // legend below the table.
    showTable(headers, rows) {
        const { doc } = this;
        const row = (cells, cellRole, tag) => {
            const element = make(doc, 'tr');
            element.setAttribute('role', 'row');
            element.append(
                ...cells.map((text, column) => {
                    const cell = make(doc, tag, '', text);
                    cell.setAttribute('role', cellRole);
                    cell.dataset.header = headers[column];
                    return cell;
                }),
            );
            return element;
        };
        const head = make(doc, 'thead');
        head.append(row(headers, 'columnheader', 'th'));
        const body = make(doc, 'tbody');
        for (const { cells, lowest } of rows) {
            const element = row(cells, 'cell', 'td');
            if (lowest) {
                element.classList.add('lowest');
                element.setAttribute('aria-describedby', this.legend.id);
            }
            body.append(element);
        }
        this.table.replaceChildren(head, body);
        this.table.hidden = rows.length === 0;
        this.legend.hidden = !rows.some((r) => r.lowest);
    }

    // Each answer's line is changed in place, so that a cancel button keeps the focus while the others change.
    showAnswers() {
        const lines = this.calculations[this.front]?.answered ? this.answerLines : [];
        this.answersTitle.hidden = lines.length === 0;
        this.answers.hidden = lines.length === 0;
        lines.forEach((line, index) => {
            if (!this.answerRows[index]) {
                this.answerRows[index] = answerRow(this.doc, index, this.texts.cancel, this.cancelAnswer);
                this.answers.append(this.answerRows[index].entry);
            }
            const row = this.answerRows[index];
            row.label.textContent = line.label;
            row.value.textContent = line.searching ? this.texts.working : line.value;
            row.search.hidden = !line.searching;
            if (line.searching) {
                row.entry.setAttribute('aria-busy', 'true');
            } else {
                row.entry.removeAttribute('aria-busy');
            }
            if (line.progress === undefined) {
                row.bar.removeAttribute('value');
            } else {
                row.bar.value = line.progress;
            }
        });
    }
}

// Stands the panel beside the replica of the window where the screen has room for both, otherwise below it;
// the narrow layout puts it below the controls whatever this says.
export function placeDetails(win, pageControl, panel) {
    const right = pageControl.left + pageControl.width;
    const beside = win.matchMedia(`(min-width: ${right + gap + besideWidth + gap}px)`);
    const apply = () => {
        const place = beside.matches
            ? { left: right + gap, top: pageControl.top, width: besideWidth }
            : { left: pageControl.left, top: pageControl.top + pageControl.height + gap, width: pageControl.width };
        for (const [name, value] of Object.entries(place)) {
            panel.style.setProperty(`--${name}`, `${value}px`);
        }
    };
    beside.addEventListener('change', apply);
    apply();
}
