// The page control: a row of tabs over its pages, one page shown at a time, the first from the start. A tab
// is chosen by the mouse, or from the focused tab by the arrow keys, which go round from the last to the first.
// Whoever follows the page in front is told each time another comes to the front.
import { placeAt, px } from './controls.mjs';

function makeTab(doc, page) {
    const tab = doc.createElement('div');
    tab.className = 'tab';
    tab.id = `tab-${page.name}`;
    tab.setAttribute('role', 'tab');
    tab.setAttribute('aria-controls', page.name);
    tab.textContent = page.caption;
    return tab;
}

function makePage(doc, page, tab) {
    const element = doc.createElement('div');
    element.id = page.name;
    element.className = 'page';
    element.setAttribute('role', 'tabpanel');
    element.setAttribute('aria-labelledby', tab.id);
    return element;
}

// The page control of the design, its tabs written in the window's font; `pages` are the page elements the
// controls go into, in the design's order.
export function buildPageControl(doc, design) {
    const pageControl = design.pageControl;
    const element = doc.createElement('div');
    element.id = pageControl.name;
    element.className = 'page-control';
    placeAt(element, pageControl);
    element.style.setProperty('--font-size', px(design.window.fontHeight));
    const tabList = doc.createElement('div');
    tabList.className = 'tabs';
    tabList.setAttribute('role', 'tablist');
    element.append(tabList);
    const tabs = pageControl.pages.map((page) => makeTab(doc, page));
    const pages = pageControl.pages.map((page, index) => makePage(doc, page, tabs[index]));
    tabList.append(...tabs);
    element.append(...pages);

    const followers = [];
    let front;
    function showPage(index) {
        const changed = index !== front;
        front = index;
        tabs.forEach((tab, i) => {
            tab.setAttribute('aria-selected', String(i === index));
            tab.tabIndex = i === index ? 0 : -1;
            pages[i].hidden = i !== index;
        });
        if (changed) {
            followers.forEach((follower) => follower(index));
        }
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
    // `follower(index)` is told the index of each page that comes to the front from now on.
    const followFront = (follower) => followers.push(follower);
    return { element, pages, followFront };
}
