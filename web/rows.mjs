// The chain page's rows in and out, as the window has them: the grid's context menu (the right button, the menu
// key, Shift+F10, and by touch a button beside the grid) with Открыть…, Сохранить как…, Копировать строки and
// Вставить строки; the same commands as Ctrl chords while the chain page is in front, except in its number
// fields, whose typing filters make the chords do nothing; and a file dropped on the grid, which opens. The
// rules read and write the rows; the page only moves bytes between them and the browser, and nothing leaves the
// browser: a file is read where the user chose or dropped it, and a saved one is a download.
//
// A page may read the clipboard only in the paste event of the user's own paste, or after asking leave, which
// this page never does. Ctrl+V (and the browser's own paste) gives that event; the menu's Вставить строки
// opens a box to paste into, by Ctrl+V or a phone's long press. Copying goes through the copy event, which the
// menu's Копировать строки raises as Ctrl+C does.
import { modalBox } from './box.mjs';
import { answer } from './error_box.mjs';
import { PopupMenu, chordLetter } from './menu.mjs';

// A saved file's address is let go once its download has long started; some browsers start it late.
const downloadGraceMs = 40000;

// Whether an event is the rows' to answer: the chain page is in front, and neither a text field nor a box has
// the event.
function forRows(chainPage, event) {
    const target = event.target;
    return !chainPage.hidden && !(target instanceof Element && target.closest('input, textarea, dialog'));
}

// The command a Ctrl chord stands for.
function chordCommand(commands, event) {
    const letter = chordLetter(event);
    return letter === undefined ? undefined : commands.find((command) => command.key === letter);
}

// The browser's file chooser, offering the files the rules read; `open` receives the file chosen.
function fileChooser(doc, rows, open, guarded) {
    const chooser = doc.createElement('input');
    chooser.type = 'file';
    chooser.accept = rows.accept;
    chooser.hidden = true;
    chooser.addEventListener(
        'change',
        guarded(() => {
            const file = chooser.files[0];
            chooser.value = ''; // the same file may be chosen again
            return file ? open(file) : undefined;
        }),
    );
    return chooser;
}

// Hands the bytes to the browser as a download under the rows' file name.
function download(doc, rows, bytes) {
    const link = doc.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: rows.fileType }));
    link.download = rows.fileName;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), downloadGraceMs);
}

// The box the menu's paste opens: a place to paste into, whose paste is handed to `paste` as the box closes;
// typing there counts for nothing. Escape and the cancel button close it; the focus goes back where it was.
function askForPaste(doc, rows, paste, guarded) {
    const prompt = doc.createElement('div');
    prompt.className = 'text';
    prompt.id = 'paste-box-text';
    prompt.textContent = rows.pastePrompt;
    const target = doc.createElement('textarea');
    target.setAttribute('aria-labelledby', prompt.id);
    target.inputMode = 'none'; // a phone's long press offers its paste without a keyboard in the way
    const box = modalBox(doc, {
        name: 'paste',
        caption: rows.pasteCaption,
        parts: [prompt, target],
        buttons: [rows.cancel],
    });
    target.addEventListener('beforeinput', (event) => event.preventDefault());
    // Closed before the paste is handed on, so that a box the paste then shows keeps the focus.
    target.addEventListener(
        'paste',
        guarded((event) => {
            event.preventDefault();
            const text = event.clipboardData.getData('text/plain');
            box.close();
            paste(text);
        }),
    );
    box.show(target);
}

// A file dropped on the grid is opened. Dropped anywhere else on the page it is refused, rather than the
// browser leaving the page, and the rows with it, to show the file.
function acceptDrops(doc, gridElement, open, guarded) {
    const carriesFiles = (event) => event.dataTransfer?.types.includes('Files');
    doc.addEventListener('dragover', (event) => {
        if (carriesFiles(event)) {
            event.preventDefault();
            event.dataTransfer.dropEffect = gridElement.contains(event.target) ? 'copy' : 'none';
        }
    });
    doc.addEventListener(
        'drop',
        guarded((event) => {
            if (!carriesFiles(event)) {
                return undefined;
            }
            event.preventDefault();
            const file = event.dataTransfer.files[0];
            return file && gridElement.contains(event.target) ? open(file) : undefined;
        }),
    );
}

// Where there is no right button, a button after the grid opens the same menu below itself; the style sheet
// shows it in the narrow layout.
function addMenuButton(doc, rows, menu, grid) {
    const button = doc.createElement('button');
    button.type = 'button';
    button.className = 'control rows-menu-button';
    button.textContent = rows.menuCaption;
    button.setAttribute('aria-haspopup', 'menu');
    button.addEventListener('click', () => {
        const box = button.getBoundingClientRect();
        menu.openAt(box.left, box.bottom, button);
    });
    grid.after(button);
}

// The clipboard's side: Ctrl+C and Ctrl+V reach the rows through the copy and paste events, wherever the focus
// is on the chain page but in a text field or a box.
function wireClipboard(doc, chainPage, { chain, separators, guarded, paste }) {
    doc.addEventListener(
        'copy',
        guarded((event) => {
            if (!forRows(chainPage, event)) {
                return;
            }
            const { decimal, thousands } = separators();
            const text = answer(chain.copy(decimal, thousands));
            if (text !== '') {
                event.clipboardData.setData('text/plain', text);
                event.preventDefault();
            }
        }),
    );
    doc.addEventListener(
        'paste',
        guarded((event) => {
            if (forRows(chainPage, event)) {
                event.preventDefault();
                paste(event.clipboardData.getData('text/plain'));
            }
        }),
    );
}

// Wires the row commands of the chain page around `grid`, its rows kept by `chain` (the rules' chain page);
// `showBatch` shows what opening or pasting changed, or its refusal. The grid's menu also offers
// `otherCommands` after the rows' own, as PopupMenu takes them.
export function wireRowCommands({ rules, display, design, separators }, chain, grid, showBatch, otherCommands = []) {
    const doc = grid.ownerDocument;
    const rows = design.rows;
    const { guarded } = display;
    const chainPage = grid.closest('[role="tabpanel"]');

    async function open(file) {
        let bytes;
        try {
            bytes = new Uint8Array(await file.slice(0, rows.bytesToRead).arrayBuffer());
        } catch (error) {
            display.showInputError(answer(rules.cannotOpenText(file.name, String(error?.message ?? error))));
            return;
        }
        const { decimal, thousands } = separators();
        showBatch(answer(chain.open(bytes, file.name, decimal, thousands)));
    }
    const paste = (text) => {
        const { decimal, thousands } = separators();
        showBatch(answer(chain.paste(text, decimal, thousands)));
    };
    const save = () => {
        const { decimal, thousands } = separators();
        const saved = answer(chain.save(decimal, thousands));
        if (saved.refusal !== undefined) {
            display.showInputError(saved.refusal);
            return;
        }
        download(doc, rows, saved.bytes);
    };
    const chooser = fileChooser(doc, rows, open, guarded);
    chainPage.append(chooser);

    const commands = {
        open: () => chooser.click(),
        saveAs: save,
        copy: () => doc.execCommand('copy'),
        paste: () => askForPaste(doc, rows, paste, guarded),
    };
    const menu = new PopupMenu(
        doc,
        rows.menuCaption,
        [
            ...rows.commands.map(({ command, caption, shortcut, keys }) => ({
                caption,
                shortcut: { text: shortcut, keys },
                run: guarded(commands[command]),
            })),
            ...otherCommands,
        ],
    );
    grid.addEventListener('contextmenu', (event) => {
        event.preventDefault();
        menu.openAt(event.clientX, event.clientY, grid);
    });
    addMenuButton(doc, rows, menu, grid);
    // The chords of opening and saving; those of copying and pasting go on to the browser, whose copy and
    // paste events carry the clipboard.
    doc.addEventListener(
        'keydown',
        guarded((event) => {
            const command = chordCommand(rows.commands, event)?.command;
            if ((command === 'open' || command === 'saveAs') && forRows(chainPage, event)) {
                event.preventDefault();
                commands[command]();
            }
        }),
    );
    wireClipboard(doc, chainPage, { chain, separators, guarded, paste });
    acceptDrops(doc, grid, open, guarded);
}
