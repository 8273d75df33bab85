// The details panel: the figures behind the verdict of the page in front, as the rules write them. For the star
// the sheet's lines; for the chain its table from the unit outwards with the lowest voltage marked, its lines,
// then the design answers for it as they are found. It follows each new calculation and the page brought to
// the front. A region of its own beside or below the window's replica, so the window's controls never move,
// and folded away by the button in its heading; on a narrow screen it stands below the controls, the table's
// rows one under another, each cell with its column's header.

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

// Figure lines: each label with its value; a line still sought shows the working text with its progress.
function fillLines(doc, list, lines, working) {
    list.replaceChildren(
        ...lines.map((line) => {
            const entry = make(doc, 'div', 'details-line');
            const value = make(doc, 'dd');
            if (line.value === undefined) {
                const bar = make(doc, 'progress');
                bar.setAttribute('aria-label', line.label);
                if (line.progress !== undefined) {
                    bar.value = line.progress;
                }
                value.append(working, ' ', bar);
                entry.setAttribute('aria-busy', 'true');
            } else {
                value.textContent = line.value;
            }
            entry.append(make(doc, 'dt', '', line.label), value);
            return entry;
        }),
    );
}

export class DetailsPanel {
    // `texts` the design's details texts; `report` makes the report of the page in front.
    constructor(doc, texts, report) {
        this.doc = doc;
        this.texts = texts;
        this.storage = doc.defaultView.localStorage;
        this.calculations = []; // by page, the last with a verdict: {sheet, search}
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
        this.cancelSearch = make(doc, 'button', 'details-button', texts.cancelSearch);
        this.cancelSearch.type = 'button';
        this.cancelSearch.addEventListener('click', () => this.calculations[this.front]?.search?.cancel());
        const reportButton = make(doc, 'button', 'details-button', texts.report.caption);
        reportButton.type = 'button';
        reportButton.setAttribute('aria-keyshortcuts', `Control+${texts.report.key}`);
        reportButton.addEventListener('click', report);
        buttons.append(this.cancelSearch, reportButton);
        this.body.append(this.title, this.table, this.legend, this.lines, this.answersTitle, this.answers, buttons);
        this.element.append(heading, this.body);
    }

    fold(folded) {
        this.body.hidden = folded;
        this.toggle.setAttribute('aria-expanded', String(!folded));
    }

    // Unfolds the panel and brings it into sight, its heading's button focused.
    reveal() {
        this.fold(false);
        this.toggle.focus();
        this.element.scrollIntoView({ block: 'nearest' });
    }

    // Page `index`'s last calculation with a verdict: its details sheet, and for a chain the search for its
    // design answers (answers.mjs), or none.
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

    // A search's lines changed: shown if the page in front waits for them.
    answersChanged(search) {
        if (this.calculations[this.front]?.search === search) {
            this.showAnswers(search);
        }
    }

    show() {
        const calculation = this.calculations[this.front];
        const sheet = calculation?.sheet;
        this.title.textContent = sheet ? sheet.title : this.texts.noCalculation;
        this.showTable(sheet?.headers ?? [], sheet?.rows ?? []);
        fillLines(this.doc, this.lines, sheet?.lines ?? [], this.texts.working);
        this.showAnswers(calculation?.search);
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

    showAnswers(search) {
        const lines = search?.lines ?? [];
        this.answersTitle.hidden = lines.length === 0;
        fillLines(this.doc, this.answers, lines, this.texts.working);
        this.cancelSearch.hidden = !search || search.settled;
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
