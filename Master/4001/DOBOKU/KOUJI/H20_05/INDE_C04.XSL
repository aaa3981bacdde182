<?xml version="1.0" encoding="Shift_JIS"?>
<!-- 工事管理ファイルの下見: 項目名と値を表にする -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="Shift_JIS"/>
  <xsl:template match="/">
    <html><head><title>工事管理ファイル</title></head>
    <body>
      <h1>工事完成図書の電子納品要領(案) 平成20年5月 工事管理ファイル</h1>
      <table border="1">
        <xsl:for-each select="//*[not(*)]">
          <tr><th><xsl:value-of select="name()"/></th><td><xsl:value-of select="."/></td></tr>
        </xsl:for-each>
      </table>
    </body></html>
  </xsl:template>
</xsl:stylesheet>
