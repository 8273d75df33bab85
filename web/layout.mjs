// The layout for a narrow screen, derived from the window's design rather than kept as a second copy of it.
// Below the window's width (a phone, upright or on its side, or a narrow browser window) the same controls
// stand in one column, in the window's Tab order, each field with the label that names it before it and its
// unit after it; pictures and result lines keep their place among them from top to bottom. The style sheet
// lays them out for a finger by the column each is given here; at the window's width and wider the page is the
// window's replica.

// The narrow layout's columns: a field's label, the field, its unit; what has neither takes the whole width.
const labelColumn = '1';
const unitColumn = '3';
const wholeWidth = '1 / -1';

function fieldColumns(labelled, withUnit) {
    return `${labelled ? 2 : 1} / ${withUnit ? 3 : -1}`;
}

const takesFocus = (control) => control.tabOrder >= 0;

// Whether a label, sized by its text, stands on the control's row.
function onRowOf(label, control) {
    return label.page === control.page && label.top >= control.top && label.top < control.top + control.height;
}

// The field whose unit a label is: on the label's row, the control that ends nearest before the label.
function unitOwner(label, controls) {
    let owner;
    for (const control of controls) {
        const before = control.left + control.width <= label.left;
        if (takesFocus(control) && onRowOf(label, control) && before && (!owner || control.left > owner.left)) {
            owner = control;
        }
    }
    return owner;
}

function append(map, key, value) {
    map.set(key, [...(map.get(key) ?? []), value]);
}

// The controls page by page as the narrow layout reads them, each with its column there. Those that take the
// focus come in Tab order, so the order is the window's Tab order however the controls stand.
export function readingOrder(controls) {
    const labels = new Map(); // a field's name: the labels naming it
    const units = new Map(); // a field's name: the labels after it
    const loose = []; // pictures and result lines, in the order they are made
    for (const control of controls.filter((c) => !takesFocus(c))) {
        const owner = control.kind === 'label' && !control.labelFor ? unitOwner(control, controls) : undefined;
        if (control.labelFor) {
            append(labels, control.labelFor, control);
        } else if (owner) {
            append(units, owner.name, control);
        } else {
            loose.push(control);
        }
    }
    const fields = controls
        .map((control, made) => ({ control, made }))
        .filter(({ control }) => takesFocus(control))
        .sort((a, b) => a.control.page - b.control.page || a.control.tabOrder - b.control.tabOrder || a.made - b.made)
        .map(({ control }) => control);

    const order = [];
    // What is loose on a page comes before the first field standing below it.
    const looseAbove = (page, top) => {
        for (let index = 0; index < loose.length; ) {
            if (loose[index].page === page && loose[index].top < top) {
                order.push({ control: loose.splice(index, 1)[0], column: wholeWidth });
            } else {
                ++index;
            }
        }
    };
    for (const [index, field] of fields.entries()) {
        looseAbove(field.page, field.top);
        const before = labels.get(field.name) ?? [];
        const after = units.get(field.name) ?? [];
        order.push(...before.map((control) => ({ control, column: labelColumn })));
        order.push({ control: field, column: fieldColumns(before.length > 0, after.length > 0) });
        order.push(...after.map((control) => ({ control, column: unitColumn })));
        if (fields[index + 1]?.page !== field.page) {
            looseAbove(field.page, Infinity);
        }
    }
    if (order.length !== controls.length) {
        throw new Error('the design has a label for a control that takes no focus, or a page without one');
    }
    return order;
}

// Lays the page out for a narrow screen while the screen is narrower than `width`, the window's, and as the
// window again once it is not; `changed` is told after each change of layout.
export function followWidth(win, width, changed) {
    const narrow = win.matchMedia(`not all and (min-width: ${width}px)`);
    const root = win.document.documentElement;
    const apply = () => root.classList.toggle('narrow', narrow.matches);
    narrow.addEventListener('change', () => {
        apply();
        changed();
    });
    apply();
}
