// A static server of the assembled site on 127.0.0.1, for the browser test
// (on a free port) and for scripts/web.sh (on its own):
//
//   node serve.mjs SITE PORT
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
};

// Serves the files of `folder` on 127.0.0.1 (on a free port unless one is
// given) as a static host would: "/" is index.html, a path outside the
// folder, of a kind it does not serve or not found is 404. Resolves to
// {origin, close()}.
export async function serve(folder, port = 0) {
  const root = path.resolve(folder);
  const server = createServer(async (request, response) => {
    try {
      const pathname = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
      const file = path.resolve(root, `.${pathname === '/' ? '/index.html' : pathname}`);
      const type = kTypes[path.extname(file)];
      if (!file.startsWith(root + path.sep) || type === undefined) throw new Error('not served');
      const body = await readFile(file);
      response.writeHead(200, { 'Content-Type': type, 'Cache-Control': 'no-cache' }).end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    close: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [site, port] = process.argv.slice(2);
  if (!site || !/^[0-9]+$/.test(port ?? '')) {
    console.error('usage: node serve.mjs SITE PORT');
    process.exit(2);
  }
  const { origin } = await serve(site, Number(port));
  console.log(`Velra's page: ${origin}/ (Ctrl+C stops it)`);
}
