// Writes each emoji of the installed package as an SVG file of its own into the folder given.
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";

const folder = process.argv[2];
const set = JSON.parse(readFileSync("node_modules/@iconify-json/fluent-emoji-flat/icons.json"));
mkdirSync(folder, { recursive: true });

function write(name, { body, width = set.width, height = set.height, hFlip, vFlip }) {
    const flip = `matrix(${hFlip ? -1 : 1} 0 0 ${vFlip ? -1 : 1} ${hFlip ? width : 0} ${vFlip ? height : 0})`;
    const drawing = hFlip || vFlip ? `<g transform="${flip}">${body}</g>` : body;
    writeFileSync(`${folder}/${name}.svg`,
        `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}">${drawing}</svg>\n`);
}

for (const [name, icon] of Object.entries(set.icons)) {
    write(name, icon);
}
for (const [name, alias] of Object.entries(set.aliases)) {
    write(name, { ...set.icons[alias.parent], ...alias });
}
