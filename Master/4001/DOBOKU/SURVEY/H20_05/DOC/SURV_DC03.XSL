<?xml version="1.0" encoding="Shift_JIS"?>
<!-- 資料の管理ファイルの下見: ドキュメント情報ごとに名称とファイル名を表にする -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="Shift_JIS"/>
  <xsl:template match="/">
    <html><head><title>資料の管理ファイル</title></head>
    <body>
      <h1>測量成果電子納品要領(案) 平成20年12月 資料の管理ファイル</h1>
      <table border="1">
        <tr><th>ドキュメント名称</th><th>ドキュメントファイル名</th></tr>
        <xsl:for-each select="//ドキュメント情報">
          <tr><td><xsl:value-of select="ドキュメント名称"/></td><td><xsl:value-of select="ドキュメントファイル名"/></td></tr>
        </xsl:for-each>
      </table>
    </body></html>
  </xsl:template>
</xsl:stylesheet>
