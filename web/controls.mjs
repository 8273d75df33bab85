// The controls built from the design: each made by its kind with its initial content, placed, put into its
// page in reading order, and found again by its role. A control carries its place in both layouts, the
// window's and the narrow screen's (layout.mjs); the style sheet stands it by the one in force.
import { readingOrder } from './layout.mjs';

// The design's pixels are 96-dpi pixels, which CSS pixels are.
export function px(value) {
    return `${value}px`;
}

// Gives an element its designed place and size, relative to what holds it, for the window's layout to stand
// it at; a size of 0 by 0 leaves the element sized by its content (labels). Every placed element has all
// four, so that none takes its holder's.
export function placeAt(element, { left, top, width, height }) {
    const sized = width > 0;
    element.style.setProperty('--left', px(left));
    element.style.setProperty('--top', px(top));
    element.style.setProperty('--width', sized ? px(width) : 'auto');
    element.style.setProperty('--height', sized ? px(height) : 'auto');
}

// The element a control of the design is, by its kind, holding its initial text, items or picture. A grid
// comes empty: its rows are the grid widget's (grid.mjs).
function makeElement(doc, control) {
    switch (control.kind) {
        case 'picture': {
            const element = doc.createElement('img');
            element.src = control.picture;
            element.alt = '';
            return element;
        }
        case 'label': {
            const element = doc.createElement('label');
            element.className = 'label';
            element.textContent = control.text;
            if (control.labelFor) {
                element.htmlFor = control.labelFor;
            }
            return element;
        }
        case 'dropDownList': {
            const element = doc.createElement('select');
            for (const item of control.items) {
                element.append(new Option(item, item));
            }
            element.selectedIndex = 0;
            return element;
        }
        case 'editField': {
            const element = doc.createElement('input');
            element.type = 'text';
            element.value = control.text;
            element.autocomplete = 'off';
            element.spellcheck = false;
            return element;
        }
        case 'button': {
            const element = doc.createElement('button');
            element.type = 'button';
            element.textContent = control.text;
            return element;
        }
        case 'textGrid': {
            const element = doc.createElement('div');
            element.className = 'grid';
            element.setAttribute('role', 'grid');
            return element;
        }
        default:
            throw new Error(`no such kind of control: ${control.kind}`);
    }
}

// A control's element under its designer's name, taking the focus as the design says: labels and pictures
// take none, a control skipped by Tab takes it from the mouse only.
function createControl(doc, control) {
    const element = makeElement(doc, control);
    element.id = control.name;
    element.classList.add('control');
    if (control.tabOrder >= 0) {
        element.tabIndex = control.skippedByTab ? -1 : 0;
    }
    return element;
}

// The window's own layout: the control at its designed place, size and font on its page. The grid's size is
// its construction's.
function placeAsDesigned(element, control, grid) {
    const size = control.kind === 'textGrid' ? { width: grid.width, height: grid.height } : control;
    placeAt(element, { left: control.left, top: control.top, width: size.width, height: size.height });
    element.style.setProperty('--font-size', px(control.fontHeight));
}

// A control's role, and for the per-kind roles its sensor kind too: the handle every part of the view reaches
// a control by.
function roleKey(role, sensor) {
    return sensor === undefined ? role : `${role}/${sensor}`;
}

// The controls by role. A role the design lacks is a fault of the view.
class Controls {
    constructor() {
        this.elements = new Map();
    }

    add(control, element) {
        this.elements.set(roleKey(control.role, control.sensor), element);
    }

    get(role, sensor) {
        const element = this.elements.get(roleKey(role, sensor));
        if (!element) {
            throw new Error(`no control of role ${roleKey(role, sensor)} in the design`);
        }
        return element;
    }

    // The controls of a per-kind role, in catalogue order.
    all(role) {
        const found = [];
        for (let sensor = 0; this.elements.has(roleKey(role, sensor)); ++sensor) {
            found.push(this.elements.get(roleKey(role, sensor)));
        }
        return found;
    }
}

// Every control of the design, made, placed as the window has it and as the narrow layout has it, and put into
// its page element in reading order, which keeps the controls that take the focus in Tab order.
export function buildControls(doc, design, pages) {
    const controls = new Controls();
    for (const { control, column } of readingOrder(design.controls)) {
        const element = createControl(doc, control);
        placeAsDesigned(element, control, design.grid);
        element.style.setProperty('--narrow-column', column);
        pages[control.page].append(element);
        controls.add(control, element);
    }
    return controls;
}
