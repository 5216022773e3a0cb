// The browser backend's listeners, in the page before anything of it shows (the build writes
// them into the site's page), so that nothing the user does is lost while the program loads.
// The program sleeps between events (Asyncify), and only one of its stacks can sleep at a time:
// so no listener runs a handler. Each queues what happened, and the program's event loop, or
// the modal loop nested in it, takes the queue on its one stack (WebPlatform.cpp). What must be
// said at once, whether a key is spent and which button a click has focused, goes to the
// program's core through plain exports, which run no handler and never sleep.
//
// Until the program runs, the page shows its main window from markup, the stand-in: what the
// user gives that is queued as for the program's main window, which takes it before anything
// else. A key the stand-in has cannot be answered at once: the keys the program may take are
// held back from the browser, and the program answers each as it takes it.
//
// Every event kind, export, answer bit and attribute shared with the program is a row of the
// table of the page's protocol in WebBackend.h.
var Module = typeof Module === 'undefined' ? {} : Module;
Module['zorvik'] = (function () {
    var queue = [];
    // The keys of zorvik_answer_key by their numbers (PageKeys); any other is the next number.
    var KEYS = ['Enter', ' ', 'Tab', 'Escape'];
    // The key answer's bit 0: the key is spent.
    var SPENT = 1;
    var wake = null;
    // Set while the program itself moves the focus, which it need not be told of.
    var moving = false;

    function post(event) {
        queue.push(event);
        if (wake) {
            var resolve = wake;
            wake = null;
            resolve();
        }
    }

    // The letter a menu caption marks with '&', as a key gives it.
    function letterOf(element) {
        return element.getAttribute('data-letter');
    }

    function inMenu(target) {
        return target.closest && target.closest('[role="menubar"]');
    }

    function standIn(window) {
        return window.closest('.zv-stand-in');
    }

    function onKey(event) {
        var target = event.target;
        // The stand-in takes no focus: the keys the page has while it shows are its.
        var window = target.closest && target.closest('[data-id]') ||
            document.querySelector('.zv-stand-in [data-id]');
        if (event.key === 'Escape')
            event.preventDefault(); // Esc closes nothing but an open menu
        if (!window)
            return;
        var id = +window.getAttribute('data-id');
        var key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
        var bar = window.querySelector('[role="menubar"]');
        var byLetter = event.altKey && bar &&
            Array.prototype.some.call(bar.children, function (menu) {
                return letterOf(menu.firstChild) === key;
            });
        if (inMenu(target) || key === 'F10' || byLetter) {
            event.preventDefault();
            post({window: id, kind: 'menukey', key: key});
            return;
        }
        var known = KEYS.indexOf(event.key);
        if (standIn(window)) {
            if (known >= 0)
                event.preventDefault();
            post({window: id, kind: 'stroke', key: known < 0 ? KEYS.length : known,
                  shift: event.shiftKey, control: event.ctrlKey, alt: event.altKey,
                  meta: event.metaKey});
            return;
        }
        var answer = Module['_zorvik_answer_key'](id, known < 0 ? KEYS.length : known,
                                                  event.shiftKey, event.ctrlKey, event.altKey,
                                                  event.metaKey);
        if (answer & SPENT)
            event.preventDefault();
        post({window: id, kind: 'key', answer: answer});
    }

    function onMouseDown(event) {
        var target = event.target;
        var window = target.closest('[data-id]');
        // A click beside a control, or on one that takes no clicks, leaves the focus where it is;
        // one on the stand-in too, which screen readers do not see.
        if (!target.closest('button:not([tabindex="-1"]):not(:disabled)') ||
                window && standIn(window))
            event.preventDefault();
        if (window)
            post({window: +window.getAttribute('data-id'), kind: 'mousedown',
                  inMenu: !!inMenu(target)});
    }

    function onClick(event) {
        var target = event.target;
        var window = target.closest('[data-id]');
        if (!window)
            return;
        var id = +window.getAttribute('data-id');
        var item = target.closest('[role="menuitem"]');
        var button = target.closest('[data-button]');
        if (target.closest('[data-close]'))
            post({window: id, kind: 'close'});
        else if (item)
            post({window: id, kind: 'menu', item: item.getAttribute('data-item')});
        else if (button)
            post({window: id, kind: 'click', button: +button.getAttribute('data-button')});
    }

    document.addEventListener('keydown', onKey, true);
    document.addEventListener('mousedown', onMouseDown, true);
    document.addEventListener('click', onClick);

    return {
        post: post,
        // The events that have come, taken off the queue.
        take: function () {
            return queue.splice(0, queue.length);
        },
        // Resolves once an event is queued, or after ms milliseconds where ms is not negative.
        wait: function (ms) {
            return new Promise(function (resolve) {
                if (queue.length)
                    return resolve();
                wake = resolve;
                if (ms >= 0)
                    setTimeout(function () {
                        if (wake === resolve) {
                            wake = null;
                            resolve();
                        }
                    }, ms);
            });
        },
        // A form's window: the focus the page gives its buttons, and its client's new sizes.
        // The focus is told at once, so that the next key's answer knows of it.
        window: function (element, client) {
            var id = +element.getAttribute('data-id');
            element.addEventListener('focusin', function (event) {
                var button = event.target.closest('[data-button]');
                if (button && !moving)
                    Module['_zorvik_focus_taken'](id, +button.getAttribute('data-button'));
            });
            new ResizeObserver(function () {
                post({window: id, kind: 'resize'});
            }).observe(client);
        },
        // The error box's OK.
        box: function (ok) {
            ok.addEventListener('click', function () {
                post({kind: 'ok'});
            });
        },
        // The focus moved where the program puts it.
        focus: function (element) {
            moving = true;
            element.focus();
            moving = false;
        },
    };
})();
