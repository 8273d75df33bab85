// A modal box in the page's style (an error, the report's fields, a place to paste rows): its caption, the
// parts between, and a row of buttons whose last one closes it. Escape closes it as that button does; closing
// gives the focus back where it was. `role` and `description` (the id of the part that describes the box)
// are for an alert that screen readers read out whole.
export function modalBox(doc, { name, caption, parts, buttons, role, description }) {
    const previous = doc.activeElement;
    const box = doc.createElement('dialog');
    box.className = `box ${name}-box`;
    if (role) {
        box.setAttribute('role', role);
        box.setAttribute('aria-modal', 'true');
    }
    const title = doc.createElement('div');
    title.className = 'caption';
    title.id = `${name}-box-caption`;
    title.textContent = caption;
    const row = doc.createElement('div');
    row.className = 'buttons';
    const made = buttons.map((text) => {
        const button = doc.createElement('button');
        button.type = 'button';
        button.textContent = text;
        return button;
    });
    row.append(...made);
    box.append(title, ...parts, row);
    box.setAttribute('aria-labelledby', title.id);
    if (description) {
        box.setAttribute('aria-describedby', description);
    }

    const close = () => {
        box.close();
        box.remove();
        if (previous?.isConnected) {
            previous.focus();
        }
    };
    box.addEventListener('cancel', (event) => {
        event.preventDefault();
        close();
    });
    made.at(-1).addEventListener('click', close);
    // Shown with the focus on `first`, once the caller has wired its parts.
    const show = (first) => {
        doc.body.append(box);
        box.showModal();
        first.focus();
    };
    return { element: box, buttons: made, close, show };
}
