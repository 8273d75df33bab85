// A menu of commands in the page's look, as the desktop's context menus: it opens where it is asked for and
// within the screen, its first command focused. The arrow keys, Home and End move among the commands, Enter
// or Space runs one, as do a click and a tap; Escape and Tab close the menu and give the focus back, and so
// does running a command, before the command runs; a press elsewhere closes it.
import { keyLetter } from './keys.mjs';

// The letter of a Ctrl chord (Ctrl and a letter, nothing else held), capital, as keyLetter finds it; undefined
// for any other key.
export function chordLetter(event) {
    if (!event.ctrlKey || event.altKey || event.metaKey || event.shiftKey) {
        return undefined;
    }
    return keyLetter(event);
}

export class PopupMenu {
    // `commands` in menu order, each {caption, shortcut, run, group}; the shortcut, where there is one, is
    // written beside the caption and told to screen readers. A command that starts a new group has a line
    // above it. `label` names the menu.
    constructor(doc, label, commands) {
        this.doc = doc;
        this.returnFocus = null;
        this.element = doc.createElement('div');
        this.element.className = 'menu';
        this.element.setAttribute('role', 'menu');
        this.element.setAttribute('aria-label', label);
        this.element.hidden = true;
        this.items = commands.map((command) => this.makeItem(command));
        commands.forEach((command, index) => {
            if (command.group && index > 0) {
                const line = doc.createElement('div');
                line.className = 'menu-separator';
                line.setAttribute('role', 'separator');
                this.element.append(line);
            }
            this.element.append(this.items[index]);
        });
        this.element.addEventListener('keydown', (event) => this.moveByKey(event));
        // Focus leaving the menu, or a press anywhere else, closes it; the focus goes where the user put it.
        this.element.addEventListener('focusout', (event) => {
            if (!this.element.contains(event.relatedTarget)) {
                this.close(false);
            }
        });
        doc.addEventListener(
            'pointerdown',
            (event) => {
                if (!this.element.contains(event.target)) {
                    this.close(false);
                }
            },
            true,
        );
        doc.body.append(this.element);
    }

    makeItem({ caption, shortcut, run }) {
        const item = this.doc.createElement('div');
        item.className = 'menu-item';
        item.setAttribute('role', 'menuitem');
        item.tabIndex = -1;
        const captionText = this.doc.createElement('span');
        captionText.textContent = caption;
        item.append(captionText);
        if (shortcut) {
            item.setAttribute('aria-keyshortcuts', shortcut.keys);
            const shortcutText = this.doc.createElement('span');
            shortcutText.className = 'shortcut';
            shortcutText.textContent = shortcut.text;
            item.append(shortcutText);
        }
        item.addEventListener('click', () => {
            this.close(true);
            run();
        });
        // The command under the pointer is the one Enter would run.
        item.addEventListener('pointermove', () => item.focus());
        return item;
    }

    get isOpen() {
        return !this.element.hidden;
    }

    // Opens the menu with its top left corner at (x, y) in the viewport, moved in as far as it must be to
    // stand whole on the screen; closing gives the focus to `returnFocus`.
    openAt(x, y, returnFocus) {
        this.returnFocus = returnFocus;
        const menu = this.element;
        menu.hidden = false;
        const screen = this.doc.documentElement;
        menu.style.left = `${Math.max(0, Math.min(x, screen.clientWidth - menu.offsetWidth))}px`;
        menu.style.top = `${Math.max(0, Math.min(y, screen.clientHeight - menu.offsetHeight))}px`;
        this.items[0].focus();
    }

    close(giveFocusBack) {
        if (!this.isOpen) {
            return;
        }
        this.element.hidden = true;
        if (giveFocusBack && this.returnFocus?.isConnected) {
            this.returnFocus.focus();
        }
    }

    moveByKey(event) {
        const count = this.items.length;
        const index = this.items.indexOf(this.doc.activeElement);
        const target = { ArrowDown: index + 1, ArrowUp: index - 1, Home: 0, End: count - 1 }[event.key];
        if (target !== undefined) {
            event.preventDefault();
            this.items[(target + count) % count].focus();
        } else if ((event.key === 'Enter' || event.key === ' ') && index >= 0) {
            event.preventDefault();
            this.items[index].click();
        } else if (event.key === 'Escape' || event.key === 'Tab') {
            event.preventDefault();
            this.close(true);
        }
    }
}
