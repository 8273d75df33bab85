// The page's view: builds the window from the design the rules hand over, passes every user event to the rules
// and shows what they answer. It decides nothing itself: each filter, the selectors' exclusivity, both
// calculations, the chain list, the texts and the separators come from the rules module.

// An error the rules handed over as data ({message}); it ends the handler and reaches the error display.
class RuleError extends Error {}

// The rules' answer, or the error it carries thrown as a RuleError.
function answer(value) {
    if (value !== null && typeof value === 'object' && value.error) {
        throw new RuleError(value.error.message);
    }
    return value;
}

function px(value) {
    return `${value}px`;
}

// The separators of the browser's language, through the same first-character rule as the desktop's.
function readSeparators(rules, language) {
    const parts = new Intl.NumberFormat(language).formatToParts(1234567.5);
    const part = (type) => parts.find((p) => p.type === type)?.value ?? '';
    return answer(rules.separatorsFrom(part('decimal'), part('group')));
}

const svgNamespace = 'http://www.w3.org/2000/svg';

// The stop icon of an error box: a red disc with a white cross.
function errorIcon(doc) {
    const svg = doc.createElementNS(svgNamespace, 'svg');
    svg.setAttribute('width', '32');
    svg.setAttribute('height', '32');
    svg.setAttribute('viewBox', '0 0 32 32');
    svg.setAttribute('aria-hidden', 'true');
    const disc = doc.createElementNS(svgNamespace, 'circle');
    disc.setAttribute('cx', '16');
    disc.setAttribute('cy', '16');
    disc.setAttribute('r', '15');
    disc.setAttribute('fill', '#e00');
    const cross = doc.createElementNS(svgNamespace, 'path');
    cross.setAttribute('d', 'M10 10 L22 22 M22 10 L10 22');
    cross.setAttribute('stroke', '#fff');
    cross.setAttribute('stroke-width', '3');
    svg.append(disc, cross);
    return svg;
}

export function buildPage(doc, rules) {
    const design = answer(rules.design());
    const texts = design.texts;
    const win = doc.defaultView;
    let separators = readSeparators(rules, win.navigator.language);
    const chain = new rules.ChainPage();
    const controls = new Map();
    const byRole = new Map();
    // A control's role, and for the per-kind roles its sensor kind, is the handle the view reaches it by.
    const roleKey = (role, sensor) => (sensor === undefined ? role : `${role}/${sensor}`);

    // A modal error box: the caption, the stop icon, the text as it stands, one OK button. Enter and Escape
    // close it like the button; the element that had the focus has it again afterwards.
    function showBox(caption, text) {
        const previous = doc.activeElement;
        const box = doc.createElement('dialog');
        box.className = 'error-box';
        box.setAttribute('role', 'alertdialog');
        box.setAttribute('aria-modal', 'true');
        const title = doc.createElement('div');
        title.className = 'caption';
        title.id = 'error-box-caption';
        title.textContent = caption;
        const message = doc.createElement('div');
        message.className = 'message';
        const body = doc.createElement('div');
        body.className = 'text';
        body.id = 'error-box-text';
        body.textContent = text;
        message.append(errorIcon(doc), body);
        const buttons = doc.createElement('div');
        buttons.className = 'buttons';
        const ok = doc.createElement('button');
        ok.type = 'button';
        ok.textContent = texts.errorBoxButton;
        buttons.append(ok);
        box.append(title, message, buttons);
        box.setAttribute('aria-labelledby', title.id);
        box.setAttribute('aria-describedby', body.id);
        const close = () => box.close();
        ok.addEventListener('click', close);
        box.addEventListener('keydown', (event) => {
            if (event.key === 'Enter') {
                event.preventDefault();
                close();
            }
        });
        box.addEventListener('close', () => {
            box.remove();
            if (previous && previous.isConnected && typeof previous.focus === 'function') {
                previous.focus();
            }
        });
        doc.body.append(box);
        box.showModal();
        ok.focus();
    }

    // The application-wide error display: the program's title, the message with the display's full-stop rule.
    function showError(message) {
        showBox(texts.applicationTitle, answer(rules.errorDisplayText(message)));
    }

    function showInputError(text) {
        showBox(texts.inputErrorCaption, text);
    }

    // Every handler runs through here: an error ends it and is shown by the error display.
    function guarded(handler) {
        return (event) => {
            try {
                handler(event);
            } catch (error) {
                if (!(error instanceof RuleError)) {
                    // A fault of the page itself: shown like any other, and left in the console for whoever
                    // looks into it.
                    console.error(error);
                }
                showError(error instanceof RuleError ? error.message : String(error?.message ?? ''));
            }
        };
    }

    // The page control and its pages.
    const pageControl = design.pageControl;
    const pageControlElement = doc.createElement('div');
    pageControlElement.id = pageControl.name;
    pageControlElement.className = 'page-control';
    pageControlElement.style.left = px(pageControl.left);
    pageControlElement.style.top = px(pageControl.top);
    pageControlElement.style.width = px(pageControl.width);
    pageControlElement.style.height = px(pageControl.height);
    pageControlElement.style.fontSize = px(design.window.fontHeight);
    const tabList = doc.createElement('div');
    tabList.className = 'tabs';
    tabList.setAttribute('role', 'tablist');
    pageControlElement.append(tabList);
    const tabs = [];
    const pageElements = pageControl.pages.map((page) => {
        const tab = doc.createElement('div');
        tab.className = 'tab';
        tab.id = `tab-${page.name}`;
        tab.setAttribute('role', 'tab');
        tab.setAttribute('aria-controls', page.name);
        tab.textContent = page.caption;
        tabList.append(tab);
        tabs.push(tab);
        const element = doc.createElement('div');
        element.id = page.name;
        element.className = 'page';
        element.setAttribute('role', 'tabpanel');
        element.setAttribute('aria-labelledby', tab.id);
        pageControlElement.append(element);
        return element;
    });
    function showPage(index) {
        tabs.forEach((tab, i) => {
            tab.setAttribute('aria-selected', String(i === index));
            tab.tabIndex = i === index ? 0 : -1;
            pageElements[i].hidden = i !== index;
        });
    }
    tabs.forEach((tab, index) => {
        tab.addEventListener('mousedown', () => showPage(index));
        tab.addEventListener('keydown', (event) => {
            const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
            if (step) {
                const next = (index + step + tabs.length) % tabs.length;
                showPage(next);
                tabs[next].focus();
                event.preventDefault();
            }
        });
    });
    showPage(0);

    // The chain grid: the header row and the body rows, sized by the grid's construction.
    const grid = design.grid;
    const gridLine = 1; // below each row and right of each column
    let currentRow = 0;
    function makeRow(gridElement, index) {
        const row = doc.createElement('div');
        row.className = index === 0 ? 'grid-row header' : 'grid-row';
        row.setAttribute('role', 'row');
        for (let column = 0; column < grid.columns; ++column) {
            const cell = doc.createElement('div');
            cell.className = 'grid-cell';
            cell.setAttribute('role', index === 0 ? 'columnheader' : 'gridcell');
            // A column's width and a row's height leave room for the grid line to their right and below.
            cell.style.width = px(grid.columnWidths[column] - 4);
            cell.style.height = px(grid.rowHeight);
            cell.style.lineHeight = px(grid.rowHeight);
            if (index === 0) {
                cell.textContent = grid.headers[column];
            }
            row.append(cell);
        }
        if (index > 0) {
            row.setAttribute('aria-selected', 'false');
            row.addEventListener('mousedown', (event) =>
                setCurrentRow(gridElement, [...gridRows(gridElement)].indexOf(row), true, event.shiftKey),
            );
        }
        gridElement.append(row);
        return row;
    }
    function gridRows(gridElement) {
        return gridElement.children;
    }
    function setRowCount(gridElement, count) {
        const rows = gridRows(gridElement);
        while (rows.length < count) {
            makeRow(gridElement, rows.length);
        }
        while (rows.length > count) {
            rows[rows.length - 1].remove();
        }
        // The current row goes to the new last row when the rows below it go.
        if (currentRow >= count) {
            setCurrentRow(gridElement, count - 1);
        }
    }
    // The current row, and the row a range selection started from. Setting the row that is already current
    // by the program does nothing; another becomes current, selected whole (with the rows back to the anchor
    // when the user extends the range), and is shown whole, the grid scrolled by the least number of whole rows
    // that shows it. The user's key or click on the current row makes it the only row selected.
    let anchorRow = 0;
    function setCurrentRow(gridElement, index, byUser = false, extend = false) {
        const rows = gridRows(gridElement);
        if ((index === currentRow && !byUser) || index < 1 || index >= rows.length) {
            return;
        }
        if (!extend) {
            anchorRow = index;
        }
        const first = Math.min(anchorRow, index);
        const last = Math.max(anchorRow, index);
        for (let i = 1; i < rows.length; ++i) {
            rows[i].setAttribute('aria-selected', String(i >= first && i <= last));
        }
        currentRow = index;
        const row = rows[index];
        const pitch = row.offsetHeight;
        if (pitch === 0) {
            return; // not laid out yet: nothing to scroll
        }
        const top = row.offsetTop - rows[0].offsetHeight;
        const below = row.offsetTop + pitch - gridElement.clientHeight;
        if (gridElement.scrollTop > top) {
            gridElement.scrollTop = top;
        } else if (gridElement.scrollTop < below) {
            gridElement.scrollTop = Math.ceil(below / pitch) * pitch;
        }
    }
    // The keys that move the current row, Shift extending the selection.
    function moveByKey(gridElement, event) {
        const rows = gridRows(gridElement);
        const pitch = rows[0].offsetHeight;
        const page = Math.max(1, Math.floor((gridElement.clientHeight - pitch) / pitch));
        const target = {
            ArrowDown: currentRow + 1,
            ArrowUp: currentRow - 1,
            PageDown: currentRow + page,
            PageUp: currentRow - page,
            Home: 1,
            End: rows.length - 1,
        }[event.key];
        if (target === undefined) {
            return;
        }
        event.preventDefault();
        setCurrentRow(gridElement, Math.min(Math.max(target, 1), rows.length - 1), true, event.shiftKey);
    }
    function setCells(gridElement, index, cells) {
        const row = gridRows(gridElement)[index];
        cells.forEach((text, column) => {
            row.children[column].textContent = text;
        });
    }

    function createControl(control) {
        let element;
        switch (control.kind) {
            case 'picture':
                element = doc.createElement('img');
                element.src = control.picture;
                element.alt = '';
                break;
            case 'label':
                element = doc.createElement('label');
                element.className = 'label';
                element.textContent = control.text;
                break;
            case 'dropDownList':
                element = doc.createElement('select');
                for (const item of control.items) {
                    element.append(new Option(item, item));
                }
                element.selectedIndex = 0;
                break;
            case 'editField':
                element = doc.createElement('input');
                element.type = 'text';
                element.value = control.text;
                element.autocomplete = 'off';
                element.spellcheck = false;
                break;
            case 'button':
                element = doc.createElement('button');
                element.type = 'button';
                element.textContent = control.text;
                break;
            case 'textGrid':
                element = doc.createElement('div');
                element.className = 'grid';
                element.setAttribute('role', 'grid');
                // Rows scroll whole, each stopping under the header; the strip below the last row that fits
                // is room the grid scrolls into, so that the last row too can come up under the header.
                element.style.scrollPaddingTop = px(grid.rowHeight + gridLine);
                element.style.paddingBottom = px(grid.height % (grid.rowHeight + gridLine));
                for (let index = 0; index < grid.rows; ++index) {
                    makeRow(element, index);
                }
                element.addEventListener('keydown', (event) => moveByKey(element, event));
                setCurrentRow(element, 1); // the first body row is current from the start
                break;
            default:
                throw new Error(`no such kind of control: ${control.kind}`);
        }
        element.id = control.name;
        element.classList.add('control');
        element.style.left = px(control.left);
        element.style.top = px(control.top);
        element.style.fontSize = px(control.fontHeight);
        if (control.kind === 'textGrid') {
            element.style.width = px(grid.width);
            element.style.height = px(grid.height);
        } else if (control.width > 0) {
            element.style.width = px(control.width);
            element.style.height = px(control.height);
        }
        // Labels and pictures take no focus; a control skipped by Tab takes it from the mouse only.
        if (control.tabOrder >= 0) {
            element.tabIndex = control.skippedByTab ? -1 : 0;
        }
        return element;
    }

    // The controls go into their pages in their tab order, so that Tab walks them as on the desktop.
    const ordered = design.controls
        .map((control, made) => ({ control, made }))
        .sort((a, b) => a.control.page - b.control.page || a.control.tabOrder - b.control.tabOrder || a.made - b.made);
    for (const { control } of ordered) {
        const element = createControl(control);
        controls.set(control.name, element);
        byRole.set(roleKey(control.role, control.sensor), element);
        pageElements[control.page].append(element);
    }
    for (const control of design.controls) {
        if (control.labelFor) {
            controls.get(control.name).htmlFor = control.labelFor;
        }
    }
    const get = (role, sensor) => byRole.get(roleKey(role, sensor));
    const gridElement = get('chainGrid');
    get('kindChooser').setAttribute('aria-description', texts.kindChooserDescription);
    gridElement.setAttribute('aria-label', grid.headers.join(', '));

    // A result line: its text as it stands, red for a refusal and the window-text colour otherwise.
    function showOutcome(line, outcome) {
        if (outcome.kind === 'inputError') {
            showInputError(outcome.text);
            return;
        }
        if (outcome.kind === 'error') {
            showError(outcome.text);
            return;
        }
        line.style.color = outcome.kind === 'refusal' ? outcome.colour : '';
        line.textContent = outcome.text;
    }

    // The typing filters see each typed character, as the desktop's key press does. Ctrl with a letter types
    // that letter's control character, and a chord does what its character does: backspace (Ctrl+H) deletes
    // back if the filter lets it through, any other changes nothing (so the select-all, clipboard and undo
    // chords do nothing). Text that arrives otherwise, a paste from the menu or by Shift+Insert, a drop, is not
    // filtered.
    function deleteBack(field) {
        const start = field.selectionStart;
        const end = field.selectionEnd;
        if (start === end && start === 0) {
            return;
        }
        field.setRangeText('', start === end ? start - 1 : start, end, 'end');
        field.dispatchEvent(new Event('input', { bubbles: true }));
    }
    function filterTyping(field, inputMode, accepted) {
        // A phone's keyboard shows the keys the field takes.
        field.inputMode = inputMode;
        field.addEventListener(
            'keydown',
            guarded((event) => {
                if (!event.ctrlKey || event.altKey || event.metaKey) {
                    return;
                }
                let key = null;
                if (/^[a-z]$/i.test(event.key)) {
                    key = event.key.toUpperCase().charCodeAt(0) - 64;
                } else if (event.key === 'Backspace') {
                    key = 0x7f;
                }
                if (key === null) {
                    return;
                }
                event.preventDefault();
                if (answer(accepted(key, field.value)) && key === 8) {
                    deleteBack(field);
                }
            }),
        );
        field.addEventListener(
            'beforeinput',
            guarded((event) => {
                if (event.inputType !== 'insertText' || event.data === null) {
                    return;
                }
                let text = field.value;
                for (const character of event.data) {
                    if (!answer(accepted(character.codePointAt(0), text))) {
                        event.preventDefault();
                        return;
                    }
                    text += character;
                }
            }),
        );
    }
    filterTyping(get('starResistance'), 'numeric', (key) => rules.resistanceKeyAccepted(key));
    filterTyping(get('chainResistance'), 'numeric', (key) => rules.resistanceKeyAccepted(key));
    filterTyping(get('length'), 'decimal', (key, text) => rules.lengthKeyAccepted(key, text, separators.decimal));

    // The count selectors, in catalogue order: only the user's changes apply the exclusivity rule.
    const countSelectors = design.controls
        .filter((control) => control.role === 'countSelector')
        .sort((a, b) => a.sensor - b.sensor)
        .map((control) => get(control.role, control.sensor));
    const countTexts = () => countSelectors.map((selector) => selector.value);
    countSelectors.forEach((selector, changed) => {
        selector.addEventListener(
            'change',
            guarded(() => {
                const reset = answer(rules.selectorsToReset(changed, countTexts()));
                reset.forEach((clear, index) => {
                    if (clear) {
                        countSelectors[index].selectedIndex = 0;
                    }
                });
            }),
        );
    });

    get('starCalculate').addEventListener(
        'click',
        guarded(() => {
            const resistance = get('starResistance').value;
            const outcome = answer(
                rules.calculateStarPage(countTexts(), resistance, separators.decimal, separators.thousands),
            );
            showOutcome(get('starResult'), outcome);
        }),
    );

    function showChainChange(change) {
        if (change.inputError) {
            showInputError(texts.inputError);
        }
        if (!change.changed) {
            return;
        }
        if (change.rowCount !== undefined) {
            setRowCount(gridElement, change.rowCount);
        }
        if (change.cellsRow !== undefined) {
            setCells(gridElement, change.cellsRow, change.cells);
        }
        if (change.currentRow !== undefined) {
            setCurrentRow(gridElement, change.currentRow);
        }
        get('segmentLabel').textContent = change.segmentLabel;
    }
    get('add').addEventListener(
        'click',
        guarded(() => showChainChange(answer(chain.add(get('length').value, get('kindChooser').value)))),
    );
    get('remove').addEventListener(
        'click',
        guarded(() => showChainChange(answer(chain.remove()))),
    );
    get('chainCalculate').addEventListener(
        'click',
        guarded(() => {
            const resistance = get('chainResistance').value;
            const outcome = answer(chain.calculate(resistance, separators.decimal, separators.thousands));
            showOutcome(get('chainResult'), outcome);
        }),
    );

    // The browser announces a change of language: typing, conversion and formatting follow at once.
    win.addEventListener(
        'languagechange',
        guarded(() => {
            separators = readSeparators(rules, win.navigator.language);
        }),
    );

    doc.title = design.window.caption;
    doc.body.append(pageControlElement);
    return { separators: () => separators };
}
