// The single file in Firefox ESR, opened from the disk with nothing beside it: the program takes
// the stand-in's place, a press of its button shows group 0, and the console stays empty.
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
