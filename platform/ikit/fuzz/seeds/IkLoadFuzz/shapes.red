<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" width="640" height="480">
<polyline fill="none" stroke="#FF0000" stroke-width="2" points="10,20 30,25 50,40"/>
<line x1="1" y1="2" x2="300" y2="4" stroke="#0000FF" stroke-width="3"/>
<rect x="5" y="6" width="70" height="80" fill="none" stroke="#FF0000" stroke-width="1"/>
<text x="9" y="90" font-family="ＭＳ 明朝" font-size="36" fill="#FF0000">朱書き &amp; note</text>
</svg>
