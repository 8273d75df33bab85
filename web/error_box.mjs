// The error boxes: the rules' errors, handed over as data; the modal box that shows an error as the desktop's
// does; and the error display every handler's error reaches.
import { modalBox } from './box.mjs';

// An error the rules handed over as data ({message}); it ends the handler and reaches the error display.
class RuleError extends Error {}

// The rules' answer, or the error it carries thrown as a RuleError.
export function answer(value) {
    if (value !== null && typeof value === 'object' && value.error) {
        throw new RuleError(value.error.message);
    }
    return value;
}

const svgNamespace = 'http://www.w3.org/2000/svg';

// The stop icon's side, in CSS pixels and in the units its disc and cross are drawn in.
const iconSize = 32;

// The stop icon: a red disc a pixel inside its square, with a white cross.
function errorIcon(doc) {
    const svg = doc.createElementNS(svgNamespace, 'svg');
    svg.setAttribute('width', String(iconSize));
    svg.setAttribute('height', String(iconSize));
    svg.setAttribute('viewBox', `0 0 ${iconSize} ${iconSize}`);
    svg.setAttribute('aria-hidden', 'true');
    const disc = doc.createElementNS(svgNamespace, 'circle');
    disc.setAttribute('cx', String(iconSize / 2));
    disc.setAttribute('cy', String(iconSize / 2));
    disc.setAttribute('r', String(iconSize / 2 - 1));
    disc.setAttribute('fill', '#e00');
    const cross = doc.createElementNS(svgNamespace, 'path');
    cross.setAttribute('d', 'M10 10 L22 22 M22 10 L10 22');
    cross.setAttribute('stroke', '#fff');
    cross.setAttribute('stroke-width', '3');
    svg.append(disc, cross);
    return svg;
}

// A modal error box as the desktop shows one: the caption, the stop icon beside the text as it stands, one
// button. Enter closes it too, as the desktop's does.
function showErrorBox(doc, caption, text, buttonText) {
    const message = doc.createElement('div');
    message.className = 'message';
    const body = doc.createElement('div');
    body.className = 'text';
    body.id = 'error-box-text';
    body.textContent = text;
    message.append(errorIcon(doc), body);
    const box = modalBox(doc, {
        name: 'error',
        caption,
        parts: [message],
        buttons: [buttonText],
        role: 'alertdialog',
        description: body.id,
    });
    box.element.addEventListener('keydown', (event) => {
        if (event.key === 'Enter') {
            event.preventDefault();
            box.close();
        }
    });
    box.show(box.buttons[0]);
}

// The boxes of a page whose texts are `texts`: the application-wide error display and the input error box, and
// the guard every handler runs through.
export function errorDisplay(doc, rules, texts) {
    // The application-wide error display: the program's title, the message with the display's full-stop rule.
    function showError(message) {
        showErrorBox(doc, texts.applicationTitle, answer(rules.errorDisplayText(message)), texts.errorBoxButton);
    }

    function showInputError(text) {
        showErrorBox(doc, texts.inputErrorCaption, text, texts.errorBoxButton);
    }

    function report(error) {
        if (!(error instanceof RuleError)) {
            // A fault of the page itself: shown like any other, and left in the console for whoever looks
            // into it.
            console.error(error);
        }
        showError(error instanceof RuleError ? error.message : String(error?.message ?? ''));
    }

    // Every handler runs through here: an error ends it and is shown by the error display, also when the
    // handler goes on after waiting (a file being read) and fails then.
    function guarded(handler) {
        return (event) => {
            try {
                const result = handler(event);
                if (result instanceof Promise) {
                    result.catch(report);
                }
            } catch (error) {
                report(error);
            }
        };
    }

    return { showError, showInputError, guarded };
}
