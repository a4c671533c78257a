import assert from "node:assert/strict";
import { describe, it } from "node:test";
import { sanitizeHtml } from "../src/sanitize/html-sanitizer.ts";

describe("sanitizeHtml", () => {
  it("keeps ordinary mail markup", () => {
    const cases: Array<[string, string]> = [
      [
        '<table cellpadding="4"><tr><td bgcolor="#eee">A</td></tr></table>',
        '<table cellpadding="4"><tr><td bgcolor="#eee">A</td></tr></table>',
      ],
      ['<a href="https://x.example/a?b=1&amp;c=2">link</a>', '<a href="https://x.example/a?b=1&amp;c=2">link</a>'],
      [
        '<a href="mailto:a@b.example">mail</a> <a href="#top">top</a>',
        '<a href="mailto:a@b.example">mail</a> <a href="#top">top</a>',
      ],
      [
        '<img src="http://img.example/p.png" width="10" alt="p">',
        '<img src="http://img.example/p.png" width="10" alt="p">',
      ],
      ['<p style="color:red">x &lt; y</p>', '<p style="color:red">x &lt; y</p>'],
      ["<blockquote>quoted</blockquote>", "<blockquote>quoted</blockquote>"],
      ["a < b > c", "a &lt; b &gt; c"],
    ];
    for (const [input, output] of cases) assert.equal(sanitizeHtml(input), output, input);
  });

  it("removes active content however it is spelled", () => {
    const cases = [
      "<script>alert(1)</script>",
      "<ScRiPt src=//e.example></ScRiPt>",
      '<img src=x onerror="alert(1)">',
      '<a href="java&#x09;script:alert(1)">x</a>',
      '<a href=" javascript:alert(1)">x</a>',
      '<a href="data:text/html,x">x</a>',
      "<svg onload=alert(1)><script>1</script></svg>",
      '<iframe srcdoc="<script>1</script>"></iframe>',
      '<form action="https://e.example"><input name=p></form>',
      '<meta http-equiv="refresh" content="0;url=https://e.example">',
      '<p style="background:url(javascript:alert(1))">x</p>',
      "<style>@import url(http://e.example/x.css)</style>",
      '<img src="data:image/svg+xml;base64,PHN2Zz4=">',
      '<a href="x" "onclick=alert(1)">x</a>',
      "<math><mtext><style><img src=x onerror=alert(1)></style></mtext></math>",
    ];
    for (const input of cases) {
      assert.doesNotMatch(
        sanitizeHtml(input),
        /<script|<svg|<iframe|<form|<input|<meta|\son\w+\s*=|javascript:|data:text|data:image\/svg|@import/i,
        input,
      );
    }
  });
});
