<?xml version="1.0" encoding="Shift_JIS"?>
<!-- その他管理ファイル の下見: 記録ごとに項目名と値を表にする -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="Shift_JIS"/>
  <xsl:template match="/">
    <html><head><title>その他管理ファイル</title></head>
    <body>
      <h1>地質・土質調査成果電子納品要領 平成28年10月 その他管理ファイル</h1>
      <xsl:for-each select="/*/*">
        <h2><xsl:value-of select="name()"/></h2>
        <table border="1">
          <xsl:for-each select="descendant-or-self::*[not(*)]">
            <tr><th><xsl:value-of select="name()"/></th><td><xsl:value-of select="."/></td></tr>
          </xsl:for-each>
        </table>
      </xsl:for-each>
    </body></html>
  </xsl:template>
</xsl:stylesheet>
