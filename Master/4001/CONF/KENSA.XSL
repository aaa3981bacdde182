<?xml version="1.0" encoding="Shift_JIS"?>
<!-- 検査結果リスト: データチェックを行った作業の一覧表示 -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="html" encoding="Shift_JIS" indent="yes"/>

<xsl:template match="/">
<html>
<head>
<title>検査結果リスト</title>
<style type="text/css">
body { font-family: sans-serif; font-size: 10pt; }
h1 { font-size: 14pt; }
h2 { font-size: 12pt; border-bottom: 1px solid #666666; margin-top: 18px; }
h3 { font-size: 11pt; }
table { border-collapse: collapse; margin-bottom: 8px; }
th, td { border: 1px solid #888888; padding: 2px 6px; vertical-align: top; }
th { background-color: #dde4ee; }
.count { text-align: right; }
</style>
</head>
<body>
<xsl:apply-templates select="inspectlist"/>
</body>
</html>
</xsl:template>

<xsl:template match="inspectlist">
<h1>検査結果リスト</h1>
<xsl:apply-templates select="ソフト情報"/>
<xsl:apply-templates select="基礎情報"/>
<xsl:apply-templates select="適用要領基準"/>
<xsl:apply-templates select="検査範囲"/>
<xsl:apply-templates select="チェック結果"/>
<xsl:apply-templates select="検査リスト"/>
<xsl:apply-templates select="コメント"/>
</xsl:template>

<xsl:template match="ソフト情報">
<table>
<tr><th>出力日</th><td><xsl:value-of select="出力日"/></td></tr>
<tr><th>ソフトウェア</th><td><xsl:value-of select="バージョン"/></td></tr>
</table>
</xsl:template>

<!-- 基礎情報: 要領ごとの内容を項目名(elementName があればそれ)と値の表にする -->
<xsl:template match="基礎情報">
<h2>基礎情報</h2>
<xsl:if test="*">
<table>
<xsl:for-each select="descendant::*[not(*)]">
<tr><th><xsl:choose><xsl:when test="@elementName"><xsl:value-of select="@elementName"/></xsl:when><xsl:otherwise><xsl:value-of select="name()"/></xsl:otherwise></xsl:choose></th><td><xsl:value-of select="."/></td></tr>
</xsl:for-each>
</table>
</xsl:if>
</xsl:template>

<xsl:template match="適用要領基準">
<h2>適用要領基準</h2>
<table>
<tr><th>名称</th><th>改定日</th><th>策定者</th></tr>
<xsl:for-each select="要領">
<tr><td><xsl:value-of select="名称"/></td><td><xsl:value-of select="改定日"/></td><td><xsl:value-of select="策定者"/></td></tr>
</xsl:for-each>
</table>
</xsl:template>

<xsl:template match="検査範囲">
<h2>検査範囲</h2>
<table>
<tr><th>管理ファイル</th><th>チェック</th><th>ファイル数</th><th>検査済</th><th>付箋</th><th>朱書</th></tr>
<xsl:for-each select="管理ファイル">
<tr>
<td><xsl:value-of select="."/></td>
<td><xsl:value-of select="@チェック"/></td>
<td class="count"><xsl:value-of select="@ファイル数"/></td>
<td class="count"><xsl:value-of select="@検査済"/></td>
<td class="count"><xsl:value-of select="@付箋"/></td>
<td class="count"><xsl:value-of select="@朱書"/></td>
</tr>
</xsl:for-each>
</table>
</xsl:template>

<xsl:template match="チェック結果">
<h2>チェック結果</h2>
<table>
<tr><th>区分</th><th>エラー数</th><th>注意数</th></tr>
<xsl:for-each select="*">
<tr><td><xsl:value-of select="name()"/></td><td class="count"><xsl:value-of select="@エラー数"/></td><td class="count"><xsl:value-of select="@注意数"/></td></tr>
</xsl:for-each>
</table>
<xsl:apply-templates select="*" mode="group"/>
</xsl:template>

<xsl:template match="*" mode="group">
<h3><xsl:value-of select="name()"/></h3>
<xsl:choose>
<xsl:when test="*">
<table>
<tr>
<th>No</th><th>評価</th><th>済</th>
<xsl:if test="*[1]/メディア番号"><th>メディア番号</th></xsl:if>
<th>ファイル名</th>
<xsl:if test="*[1]/項目名"><th>項目名</th><th>要素内容</th></xsl:if>
<th>メッセージ</th>
</tr>
<xsl:for-each select="*">
<tr>
<td class="count"><xsl:value-of select="@No"/></td>
<td><xsl:value-of select="評価"/></td>
<td><xsl:value-of select="済"/></td>
<xsl:if test="メディア番号"><td><xsl:value-of select="メディア番号"/></td></xsl:if>
<td><xsl:value-of select="ファイル名"/></td>
<xsl:if test="項目名"><td><xsl:value-of select="項目名"/></td><td><xsl:value-of select="要素内容"/></td></xsl:if>
<td><xsl:value-of select="メッセージ"/></td>
</tr>
</xsl:for-each>
</table>
</xsl:when>
<xsl:otherwise><p>該当なし</p></xsl:otherwise>
</xsl:choose>
</xsl:template>

<xsl:template match="検査リスト">
<h2>検査リスト</h2>
<p>抽出条件: <xsl:value-of select="@抽出条件"/>　件数: <xsl:value-of select="@件数"/></p>
<table>
<tr><th>No</th><th>成果種類</th><th>タイトル</th><th>ファイル名</th><th>格納フォルダ</th><th>付箋</th><th>朱書</th></tr>
<xsl:for-each select="検査データ">
<tr>
<td class="count"><xsl:value-of select="@No"/></td>
<td><xsl:value-of select="成果種類"/></td>
<td><xsl:value-of select="タイトル"/></td>
<td><xsl:value-of select="ファイル名"/></td>
<td><xsl:value-of select="格納フォルダ"/></td>
<td><xsl:value-of select="付箋"/></td>
<td><xsl:value-of select="朱書"/></td>
</tr>
</xsl:for-each>
</table>
</xsl:template>

<xsl:template match="コメント">
<h2>コメント</h2>
<p><xsl:value-of select="."/></p>
</xsl:template>

</xsl:stylesheet>
