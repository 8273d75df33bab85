// The page's view: builds the window from the design the rules hand over, passes every user event to the rules
// and shows what they answer. It decides nothing itself: each filter, the selectors' exclusivity, both
// calculations, the chain list, the texts and the separators come from the rules module.
//
// Here the parts are wired together: the page control (tabs.mjs), the controls built from the design
// (controls.mjs) with the chain grid (grid.mjs), the error boxes (error_box.mjs), the typing filters
// (typing.mjs) and the chain rows' commands (rows.mjs, with their menu in menu.mjs), each page's controls to the
// rules; below the window's width the same controls stand in the narrow layout (layout.mjs). Beside them the
// details panel (details.mjs) shows each calculation's figures and the chain's design answers, sought off the
// page's own work (answers.mjs), and the report's command prints the calculation (report.mjs).
import { AnswerSeeker } from './answers.mjs';
import { buildControls } from './controls.mjs';
import { DetailsPanel, placeDetails } from './details.mjs';
import { answer, errorDisplay } from './error_box.mjs';
import { TextGrid } from './grid.mjs';
import { followWidth } from './layout.mjs';
import { PopupMenu, chordLetter } from './menu.mjs';
import { calculatedAtText, reportCommand } from './report.mjs';
import { wireRowCommands } from './rows.mjs';
import { buildPageControl } from './tabs.mjs';
import { filterTyping } from './typing.mjs';

// A number the browser's language writes with both its thousands and its decimal separator.
const groupedWithFraction = 1234567.5;

// The separators of the browser's language, through the same first-character rule as the desktop's.
function readSeparators(rules, language) {
    const parts = new Intl.NumberFormat(language).formatToParts(groupedWithFraction);
    const part = (type) => parts.find((p) => p.type === type)?.value ?? '';
    return answer(rules.separatorsFrom(part('decimal'), part('group')));
}

// A button's outcome: an input error or an error in its box, the result line left as it was; otherwise the
// result line's text as it stands, red for a refusal and the window-text colour for a result.
function showOutcome(display, line, outcome) {
    if (outcome.kind === 'inputError') {
        display.showInputError(outcome.text);
        return;
    }
    if (outcome.kind === 'error') {
        display.showError(outcome.text);
        return;
    }
    line.style.color = outcome.kind === 'refusal' ? outcome.colour : '';
    line.textContent = outcome.text;
}

// The star page: the resistance field's filter, the count selectors' exclusivity and the calculate button, whose
// verdict goes to the details with the means to report it.
function wireStarPage({ controls, rules, display, separators }, details) {
    const resistance = controls.get('starResistance');
    filterTyping(resistance, 'numeric', (key) => rules.resistanceKeyAccepted(key), display.guarded);

    // The count selectors, in catalogue order: only the user's changes apply the exclusivity rule.
    const countSelectors = controls.all('countSelector');
    const countTexts = () => countSelectors.map((selector) => selector.value);
    countSelectors.forEach((selector, changed) => {
        selector.addEventListener(
            'change',
            display.guarded(() => {
                const reset = answer(rules.selectorsToReset(changed, countTexts()));
                reset.forEach((clear, index) => {
                    if (clear) {
                        countSelectors[index].selectedIndex = 0;
                    }
                });
            }),
        );
    });

    // The page's calculations, the last with a verdict kept by the rules for its report.
    const starPage = new rules.StarPage();
    controls.get('starCalculate').addEventListener(
        'click',
        display.guarded(() => {
            const { decimal, thousands } = separators();
            const outcome = answer(starPage.calculate(countTexts(), resistance.value, decimal, thousands));
            showOutcome(display, controls.get('starResult'), outcome);
            if (outcome.detailed) {
                const at = calculatedAtText(new Date());
                details.afterVerdict(() =>
                    details.recordStar({
                        sheet: answer(starPage.details()),
                        report: async (fields) => answer(starPage.report(...fields, at)),
                    }),
                );
            }
        }),
    );
}

// What an add or a remove changed, in the order the rules give it: the input error box for a refusal, or the
// grid's rows, one row's cells, the current row and the segment label.
function showChainChange({ controls, display, design }, grid, change) {
    if (change.inputError) {
        display.showInputError(design.texts.inputError);
    }
    if (!change.changed) {
        return;
    }
    if (change.rowCount !== undefined) {
        grid.setRowCount(change.rowCount);
    }
    if (change.cellsRow !== undefined) {
        grid.setCells(change.cellsRow, change.cells);
    }
    if (change.currentRow !== undefined) {
        grid.setCurrentRow(change.currentRow);
    }
    controls.get('segmentLabel').textContent = change.segmentLabel;
}

// Rows opened or pasted: the input error box for a refusal, changing nothing; otherwise each change in the
// order the rules give them, as if the rows had been added one by one, and then the length field and the kind
// chooser as the last row left them. The resistance and the result line stay as they are.
function showChainBatch(page, grid, batch) {
    if (batch.refusal !== undefined) {
        page.display.showInputError(batch.refusal);
        return;
    }
    for (const change of batch.changes) {
        showChainChange(page, grid, change);
    }
    page.controls.get('length').value = batch.lengthText;
    page.controls.get('kindChooser').value = batch.kindText;
}

// The chain page: the length and resistance fields' filters, the list of segments behind the grid, the add
// and remove buttons that change both, the rows' commands that change them many at a time, and the calculate
// button, whose verdict goes to the details, which seek its design answers and may report it.
function wireChainPage(page, details) {
    const { controls, rules, display, separators, design } = page;
    const length = controls.get('length');
    const kindChooser = controls.get('kindChooser');
    const resistance = controls.get('chainResistance');
    const grid = new TextGrid(controls.get('chainGrid'), design.grid);
    // The kind chooser has no label: it is described by the grid column it fills.
    kindChooser.setAttribute('aria-description', design.texts.kindChooserDescription);
    filterTyping(
        length,
        'decimal',
        (key, text) => rules.lengthKeyAccepted(key, text, separators().decimal),
        display.guarded,
    );
    filterTyping(resistance, 'numeric', (key) => rules.resistanceKeyAccepted(key), display.guarded);

    // The page's list, kept by the rules for the page's whole life.
    const chain = new rules.ChainPage();
    const showChange = (change) => showChainChange(page, grid, change);
    controls.get('add').addEventListener(
        'click',
        display.guarded(() => showChange(answer(chain.add(length.value, kindChooser.value)))),
    );
    controls.get('remove').addEventListener(
        'click',
        display.guarded(() => showChange(answer(chain.remove()))),
    );
    const showBatch = (batch) => {
        showChainBatch(page, grid, batch);
        details.chainChanged();
    };
    wireRowCommands(page, chain, grid.element, showBatch, details.menuCommands);
    controls.get('chainCalculate').addEventListener(
        'click',
        display.guarded(() => {
            const { decimal, thousands } = separators();
            const outcome = answer(chain.calculate(resistance.value, decimal, thousands));
            showOutcome(display, controls.get('chainResult'), outcome);
            if (outcome.detailed) {
                const at = calculatedAtText(new Date());
                details.afterVerdict(() =>
                    details.recordChain({
                        sheet: answer(chain.details()),
                        // The design answers for the chain as the page stands: the row current in the grid, the
                        // length typed and the kind chosen.
                        ask: () => answer(chain.questions(grid.currentRow, length.value, kindChooser.value)),
                        report: (fields, lines) => answer(chain.report(...fields, at, lines)),
                    }),
                );
            }
        }),
    );
    // The answers follow the page as it changes, as the window's do.
    grid.currentRowChanged = details.chainChanged;
    length.addEventListener('input', details.chainChanged);
    kindChooser.addEventListener('change', details.chainChanged);
    return grid;
}

// The details' two commands as the window has them: in the result lines' menu and after the rows' own in the
// grid's, and as Ctrl chords while a page is in front, in place of the browser's own (a bookmark, the page
// printed); in a box they do nothing. Returns the commands as the menus take them.
function wireDetailsCommands(doc, { display, design, controls }, commands) {
    const menuCommands = commands.map(({ command, run }, index) => ({
        caption: command.caption,
        shortcut: { text: command.shortcut, keys: command.keys },
        run: display.guarded(run),
        group: index === 0,
    }));
    const resultMenu = new PopupMenu(doc, design.details.caption, menuCommands);
    for (const line of [controls.get('starResult'), controls.get('chainResult')]) {
        line.addEventListener('contextmenu', (event) => {
            event.preventDefault();
            resultMenu.openAt(event.clientX, event.clientY, doc.activeElement);
        });
    }
    doc.addEventListener(
        'keydown',
        display.guarded((event) => {
            const chord = commands.find(({ command }) => command.key === chordLetter(event));
            if (chord) {
                event.preventDefault();
                if (!(event.target instanceof Element && event.target.closest('dialog'))) {
                    chord.run();
                }
            }
        }),
    );
    return menuCommands;
}

// The details panel beside the window, the search for the chain's design answers and the report. Returns what
// the pages hand their verdicts and changes to, and the commands for the grid's menu.
function wireDetails(doc, page, pageControl) {
    const { rules, display, design } = page;
    const texts = design.details;
    const win = doc.defaultView;
    // The pages by the page control's order, as the design puts the result lines on them.
    const pageOf = (role) => design.controls.find((control) => control.role === role).page;
    const [starPageIndex, chainPageIndex] = [pageOf('starResult'), pageOf('chainResult')];
    // The details of a verdict are worked out and shown once the verdict is on the screen: it comes first. The
    // report, which needs them, has them worked out at once.
    const pending = [];
    const catchUp = () => pending.splice(0).forEach((work) => display.guarded(work)());
    const afterVerdict = (work) => {
        pending.push(work);
        win.requestAnimationFrame(() => win.setTimeout(catchUp));
    };

    let chainCalculation = null;
    let calculations = 0;
    const seeker = new AnswerSeeker(rules, {
        changed: (lines) => panel.answersChanged(lines),
        failed: (message) => display.showError(message),
    });
    // As in the window, the answers are asked while the chain's details are in sight.
    const askChain = display.guarded(() => {
        if (chainCalculation && !panel.folded && panel.front === chainPageIndex) {
            seeker.ask(chainCalculation.ask(), chainCalculation.number);
        }
    });
    const report = reportCommand(doc, texts, display, () => {
        catchUp();
        return panel.frontCalculation();
    });
    const panel = new DetailsPanel(doc, texts, {
        report: display.guarded(report),
        cancel: display.guarded((index) => seeker.cancel(index)),
        unfolded: () => askChain(),
    });
    placeDetails(win, design.pageControl, panel.element);
    pageControl.followFront((index) => {
        panel.showPage(index);
        askChain();
    });
    const menuCommands = wireDetailsCommands(doc, page, [
        { command: texts.detailsCommand, run: () => panel.reveal() },
        { command: texts.reportCommand, run: report },
    ]);

    const recordChain = (calculation) => {
        const { report: write } = calculation;
        calculation.number = ++calculations;
        calculation.answered = true;
        // A report waits for the answers still sought; should a newer calculation come meanwhile, it is the one
        // reported.
        calculation.report = async (fields) => {
            const lines = await seeker.found(calculation.number);
            return chainCalculation === calculation ? write(fields, lines) : chainCalculation.report(fields);
        };
        chainCalculation = calculation;
        panel.record(chainPageIndex, calculation);
        askChain();
    };
    const recordStar = (calculation) => panel.record(starPageIndex, calculation);
    return { afterVerdict, recordStar, recordChain, chainChanged: askChain, menuCommands, panel };
}

export function buildPage(doc, rules) {
    const design = answer(rules.design());
    const win = doc.defaultView;
    let separators = readSeparators(rules, win.navigator.language);
    const display = errorDisplay(doc, rules, design.texts);
    const pageControl = buildPageControl(doc, design);
    const controls = buildControls(doc, design, pageControl.pages);
    const page = { controls, rules, display, design, separators: () => separators };
    const details = wireDetails(doc, page, pageControl);
    wireStarPage(page, details);
    const grid = wireChainPage(page, details);
    // The rows change height with the layout: the current row is shown whole again.
    followWidth(win, design.window.clientWidth, () => grid.showCurrentRow());

    // The browser announces a change of language: typing, conversion and formatting follow at once.
    win.addEventListener(
        'languagechange',
        display.guarded(() => {
            separators = readSeparators(rules, win.navigator.language);
        }),
    );

    doc.title = design.window.caption;
    doc.body.append(pageControl.element, details.panel.element);
    return { separators: () => separators };
}
