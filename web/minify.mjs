// Minifies the site's scripts and pages in place, so that a pupil's tablet
// fetches and parses less: a .js file as one script, an .html file with its
// styles and inline scripts.
//
// usage: node minify.mjs FILE...
import { readFile, writeFile } from 'node:fs/promises';
import { minify as minifyHtml } from 'html-minifier-terser';
import { minify as minifyJs } from 'terser';

// Each script is a classic one and keeps to itself: the page's own in one
// function, the program's top level renamed but for Module, which the page
// and the program share.
const SCRIPT = {
  ecma: 2020,
  toplevel: true,
  compress: { passes: 2 },
  mangle: { reserved: ['Module'] },
};

const HTML = {
  collapseWhitespace: true,
  conservativeCollapse: true,
  removeComments: true,
  minifyCSS: true,
  minifyJS: SCRIPT,
};

for (const file of process.argv.slice(2)) {
  const text = await readFile(file, 'utf8');
  let out;
  if (file.endsWith('.js')) {
    out = (await minifyJs(text, SCRIPT)).code;
  } else if (file.endsWith('.html')) {
    out = await minifyHtml(text, HTML);
  } else {
    throw new Error(`minify.mjs: ${file} is neither a script nor a page`);
  }
  await writeFile(file, out);
}
