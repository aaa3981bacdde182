<?xml version="1.0" encoding="Shift_JIS"?>
<!-- 土質試験及び地盤調査管理ファイル の下見: ボーリングまたはサイトごとに、その項目と試験ごとの項目を表にする -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="Shift_JIS"/>
  <xsl:template match="/">
    <html><head><title>土質試験及び地盤調査管理ファイル</title></head>
    <body>
      <h1>地質調査資料整理要領(案) 平成15年7月 土質試験及び地盤調査管理ファイル</h1>
      <xsl:for-each select="/*/*">
        <h2><xsl:value-of select="name()"/><xsl:text> </xsl:text><xsl:value-of select="フォルダ名"/></h2>
        <table border="1">
          <xsl:for-each select=".//*[not(*) and not(ancestor::各種試験情報)]">
            <tr><th><xsl:value-of select="name()"/></th><td><xsl:value-of select="."/></td></tr>
          </xsl:for-each>
        </table>
        <xsl:for-each select="各種試験情報">
          <h3><xsl:value-of select="name()"/><xsl:text> </xsl:text><xsl:value-of select="電子データシートファイル名"/></h3>
          <table border="1">
            <xsl:for-each select="descendant-or-self::*[not(*)]">
              <tr><th><xsl:value-of select="name()"/></th><td><xsl:value-of select="."/></td></tr>
            </xsl:for-each>
          </table>
        </xsl:for-each>
      </xsl:for-each>
    </body></html>
  </xsl:template>
</xsl:stylesheet>
