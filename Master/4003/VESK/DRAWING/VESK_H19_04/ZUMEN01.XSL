<?xml version="1.0" encoding="Shift_JIS"?>
<!-- 発注者独自の図面要領 (平成19年4月) の図面管理ファイル ZUMEN.XML の下見: 図面一枚ごとに一行。当方で定めた -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="Shift_JIS"/>
  <xsl:template match="/">
    <html><head><title>図面管理ファイル</title></head>
    <body>
      <h1>発注者 図面要領 平成19年4月 図面管理ファイル</h1>
      <table border="1">
        <tr><th>図面名</th><th>図面ファイル名</th><th>WBSコード</th></tr>
        <xsl:for-each select="/図面管理/図面情報">
          <tr><td><xsl:value-of select="図面名"/></td><td><xsl:value-of select="図面ファイル名"/></td><td><xsl:value-of select="WBSコード"/></td></tr>
        </xsl:for-each>
      </table>
    </body></html>
  </xsl:template>
</xsl:stylesheet>
