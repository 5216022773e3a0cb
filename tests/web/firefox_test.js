// The single file in Firefox ESR, opened from the disk with nothing beside it: the program takes
// the stand-in's place, a press of its button shows group 0, the breakdown's "Копировать" after
// the second puts the record on the browser's clipboard, as Ctrl+V pastes it, a press the page's
// script makes is refused with Firefox's reason, and the console stays empty.
// Driven over WebDriver BiDi by puppeteer-core, which scripts/common.sh installs.
//   node firefox_test.js zorvik.html
'use strict';

const assert = require('node:assert');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const url = require('node:url');
const puppeteer = require('puppeteer-core');

// Bounds for a busy machine: Firefox's start, and the program's.
const LAUNCH_MS = 120000;
const WAIT_MS = 60000;

// The record after two presses, as it is pasted: how it begins, group 1's head and first row,
// how it ends, and the faulty set of group 1 in red in its HTML. The window suite compares the
// whole in Chromium.
const RECORD_BEGINS = 'Зорвик: протокол сканирования\n\nГруппа 0\n';
const GROUP_1_BEGINS = '\nГруппа 1\n' +
    'Комплект                           \t7\t6\t5\t4\t3\t2\t1\t0\tКод\n' +
    'Исправность                        \t1\t1\t1\t1\t1\t0\t1\t1\tFB\n';
const RECORD_ENDS = 'Комплект 6: Изменений не происходило\nКомплект 7: Зафиксирован отбой\n';
const SET_2_OF_GROUP_1_HTML =
    'Комплект 2: <span style="color:#FF0000">Комплект неисправен</span><br>';

// What the browser's clipboard holds, pasted by the user's Ctrl+V into an editor of the test's
// beside the program: the paste's text and HTML.
async function pastedInto(page) {
    await page.evaluate(() => {
        const editor = document.createElement('textarea');
        document.getElementById('pasted-into')?.remove();
        editor.id = 'pasted-into';
        editor.addEventListener('paste', event => {
            editor.dataset.text = event.clipboardData.getData('text/plain');
            editor.dataset.html = event.clipboardData.getData('text/html');
            editor.dataset.pasted = 'yes';
        });
        document.body.append(editor);
    });
    await page.focus('#pasted-into');
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyV');
    await page.keyboard.up('Control');
    const pasted = await page.waitForFunction(() => {
        const editor = document.getElementById('pasted-into');
        return editor.dataset.pasted && {text: editor.dataset.text, html: editor.dataset.html};
    }, {timeout: WAIT_MS});
    return pasted.jsonValue();
}

async function main() {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'zorvik-firefox-'));
    const file = path.join(folder, 'zorvik.html');
    fs.copyFileSync(process.argv[2], file);
    const browser = await puppeteer.launch({
        browser: 'firefox',
        executablePath: '/usr/bin/firefox-esr',
        headless: true,
        timeout: LAUNCH_MS,
    });
    try {
        const page = await browser.newPage();
        const said = [];
        page.on('console', message => said.push(message.type() + ': ' + message.text()));
        page.on('pageerror', error => said.push('error: ' + error.message));
        await page.goto(url.pathToFileURL(file).href);
        await page.waitForFunction(() => {
            const window = document.querySelector('[data-form=TMainW]');
            return !document.querySelector('.zv-stand-in') && window &&
                window.style.visibility === 'visible';
        }, {timeout: WAIT_MS});
        await page.click('[data-form=TMainW] [data-name=NextButton]');
        await page.waitForFunction(
            () => document.querySelector('[data-name=ComNum]').textContent === '0',
            {timeout: WAIT_MS});
        assert.strictEqual(
            await page.$eval('[data-name=KomSt1]', label => label.textContent),
            'Зафиксирован вызов');
        assert.strictEqual(
            await page.$eval('[data-name=NextButton]', button => button.textContent),
            'Состояние следующей группы комплектов');
        if (process.env.SHOTS)
            await page.screenshot({path: path.join(process.env.SHOTS, 'firefox-one-file.png')});

        await page.click('[data-form=TMainW] [data-name=NextButton]');
        await page.waitForFunction(
            () => document.querySelector('[data-name=ComNum]').textContent === '1',
            {timeout: WAIT_MS});
        await page.click('[data-form=TMainW] [data-name=Help1]');
        await page.waitForFunction(
            () => !document.querySelector('[data-name=Breakdown1]').closest('.zv-popup').hidden,
            {timeout: WAIT_MS});
        await page.click('[data-name=Breakdown1]');
        await page.waitForFunction(
            () => document.querySelector('[data-form=TBreakdownW]')?.style.visibility ===
                'visible', {timeout: WAIT_MS});
        await page.click('[data-form=TBreakdownW] [data-name=CopyButton]');
        const line = await page.waitForFunction(() => document.querySelector(
            '[data-form=TBreakdownW] [data-name=CopyLine]').textContent, {timeout: WAIT_MS});
        assert.strictEqual(await line.jsonValue(), 'Скопировано');
        if (process.env.SHOTS)
            await page.screenshot({path: path.join(process.env.SHOTS, 'firefox-copied.png')});
        const pasted = await pastedInto(page);
        assert.ok(pasted.text.startsWith(RECORD_BEGINS), pasted.text);
        assert.ok(pasted.text.includes(GROUP_1_BEGINS), pasted.text);
        assert.ok(pasted.text.endsWith(RECORD_ENDS), pasted.text);
        assert.ok(pasted.html.includes(SET_2_OF_GROUP_1_HTML), pasted.html);

        // A press the page's own script makes, once the user's last input no longer counts as
        // theirs: Firefox refuses it and says why, and the clipboard keeps the record.
        await page.waitForFunction(() => !navigator.userActivation.isActive, {timeout: WAIT_MS});
        await page.$eval('[data-form=TBreakdownW] [data-name=CopyButton]',
                         button => button.dispatchEvent(new MouseEvent('click', {bubbles: true})));
        const refused = await page.waitForFunction(() => (text => text !== 'Скопировано' && text)(
            document.querySelector('[data-form=TBreakdownW] [data-name=CopyLine]').textContent),
                                                   {timeout: WAIT_MS});
        assert.strictEqual(await refused.jsonValue(), 'Не удалось скопировать: ' +
                           'Clipboard write was blocked due to lack of user activation.');
        assert.deepStrictEqual(await pastedInto(page), pasted);
        assert.deepStrictEqual(said, []);
    } finally {
        await browser.close();
        fs.rmSync(folder, {recursive: true, force: true});
    }
}

main().then(() => console.log('1 passed, 0 failed'), error => {
    console.error(error);
    console.log('0 passed, 1 failed');
    process.exitCode = 1;
});
