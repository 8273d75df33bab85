// A modal box in the page's style for a question the page asks (the report's fields, a place to paste rows):
// its caption, the parts between, and a row of buttons whose last one cancels. Escape cancels as that button
// does; closing gives the focus back where it was. The error box has a shape and keys of its own.
export function questionBox(doc, { name, caption, parts, buttons }) {
    const previous = doc.activeElement;
    const box = doc.createElement('dialog');
    box.className = `box ${name}-box`;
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
    return { buttons: made, close, show };
}
