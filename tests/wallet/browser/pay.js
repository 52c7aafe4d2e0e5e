// Pays or cancels one deposit on the sandbox's payment page in a real headless Chromium.
// node pay.js <modules folder> <payment link> <success|fail> <fresh profile folder>
// Prints the page's outcome line and exits 0, or prints why and exits 1.
'use strict';
const fs = require('fs');
const path = require('path');

const [modules, link, choice, profile] = process.argv.slice(2);
const puppeteer = require(path.join(modules, 'node_modules', 'puppeteer-core'));

function chromiumOnPath() {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch (_) { /* not here */ }
    }
  }
  throw new Error('chromium is not installed (not found on PATH)');
}

async function main() {
  if (choice !== 'success' && choice !== 'fail')
    throw new Error(`unknown choice ${choice}`);
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  // Chromium's sandbox refuses to start as root; only then is it turned off.
  if (typeof process.getuid === 'function' && process.getuid() === 0)
    args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumOnPath(),
    headless: true,
    userDataDir: profile,
    args,
    timeout: 30000,
  });
  try {
    const page = await browser.newPage();
    page.setDefaultTimeout(20000);
    await page.goto(link, { waitUntil: 'load' });
    await Promise.all([
      page.waitForNavigation({ waitUntil: 'load' }),
      page.click(`button[name="result"][value="${choice}"]`),
    ]);
    const outcome = await page.$eval('p.ok, p.bad', (p) => p.textContent.trim());
    console.log(outcome);
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(`FAILED: ${error.message}`);
  process.exit(1);
});
