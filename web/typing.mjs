// The typing filters see each typed character, as the desktop's key press does. Ctrl with a letter types
// that letter's control character, and a chord does what its character does: backspace (Ctrl+H) deletes
// back if the filter lets it through, any other changes nothing (so the select-all, clipboard and undo
// chords do nothing). Text that arrives otherwise, a paste from the menu or by Shift+Insert, a drop, is not
// filtered.
import { answer } from './error_box.mjs';
import { keyLetter } from './keys.mjs';

// The characters a chord can type: backspace (Ctrl+H) and delete (Ctrl+Backspace); Ctrl with a letter types the
// letter's code less that of '@', so Ctrl+A types 1 and Ctrl+H backspace.
const backspace = 0x08;
const del = 0x7f;
const controlBase = '@'.codePointAt(0);

// The largest code point one UTF-16 unit holds; a character above it takes two.
const largestOneUnit = 0xffff;

// Where the character before `end` in `text` starts, so that no half of a two-unit character is left behind.
function characterBefore(text, end) {
    return end >= 2 && text.codePointAt(end - 2) > largestOneUnit ? end - 2 : end - 1;
}

// Deletes the selection, or with none the character before the caret.
function deleteBack(field) {
    const start = field.selectionStart;
    const end = field.selectionEnd;
    if (start === end && start === 0) {
        return;
    }
    field.setRangeText('', start === end ? characterBefore(field.value, start) : start, end, 'end');
    field.dispatchEvent(new Event('input', { bubbles: true }));
}

// The character a Ctrl chord types, or null for a chord that types none. Under a Cyrillic layout the chord is
// that of the key's Latin letter, as on the desktop: Ctrl+М is Ctrl+V.
function chordCharacter(event) {
    const letter = keyLetter(event);
    if (letter !== undefined) {
        return letter.codePointAt(0) - controlBase;
    }
    if (event.key === 'Backspace') {
        return del;
    }
    return null;
}

// Filters what is typed into `field` through `accepted(character, fieldText)`, an answer of the rules; its
// errors go to `guarded`'s error display.
export function filterTyping(field, inputMode, accepted, guarded) {
    // A phone's keyboard shows the keys the field takes.
    field.inputMode = inputMode;
    field.addEventListener(
        'keydown',
        guarded((event) => {
            if (!event.ctrlKey || event.altKey || event.metaKey) {
                return;
            }
            const key = chordCharacter(event);
            if (key === null) {
                return;
            }
            event.preventDefault();
            if (answer(accepted(key, field.value)) && key === backspace) {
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
