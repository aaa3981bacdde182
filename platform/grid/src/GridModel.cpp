#include "GridModel.h"

#include <algorithm>

namespace rz::grid {

namespace {
const std::string kEmpty;

bool sameValue(const COleVariant& a, const COleVariant& b) {
    const COleVariant& x = a.deref();
    const COleVariant& y = b.deref();
    if (x.type == COleVariant::Empty || y.type == COleVariant::Empty) return false;
    if (x.type == COleVariant::Str || y.type == COleVariant::Str) return x.asString() == y.asString();
    return x.asDouble() == y.asDouble();
}
}  // namespace

EditList parseEditList(const std::string& list) {
    EditList out;
    size_t at = 0;
    if (!list.empty() && list[0] == '|') {
        out.typing = true;
        at = 1;
    }
    while (at <= list.size()) {
        size_t bar = list.find('|', at);
        if (bar == std::string::npos) bar = list.size();
        std::string entry = list.substr(at, bar - at);
        ListEntry e;
        if (!entry.empty() && entry[0] == '#') {
            const size_t semi = entry.find(';');
            if (semi == std::string::npos) {
                e.value = entry.substr(1);
                e.text = e.value;
            } else {
                e.value = entry.substr(1, semi - 1);
                e.text = entry.substr(semi + 1);
            }
        } else {
            e.text = entry;
        }
        if (!(entry.empty() && bar == list.size())) out.entries.push_back(std::move(e));
        at = bar + 1;
    }
    return out;
}

GridModel::GridModel() {
    setCols(2);
    setRows(2);
    topRow = m_fixedRows;
    leftCol = m_fixedCols;
}

void GridModel::setRows(long count) {
    count = std::max(0L, count);
    m_rows.resize(static_cast<size_t>(count));
    for (Row& r : m_rows) r.cells.resize(m_cols.size());
    if (curRow >= count) curRow = count - 1;
    if (rowSel >= count) rowSel = count - 1;
    if (topRow >= count) topRow = std::max(m_fixedRows, count - 1);
    if (curRow < m_fixedRows && count > m_fixedRows && curCol >= 0) curRow = m_fixedRows;
    if (curRow < 0 && count > m_fixedRows && cols() > m_fixedCols) {
        curRow = rowSel = m_fixedRows;
        curCol = colSel = m_fixedCols;
    }
}

void GridModel::setCols(long count) {
    count = std::max(0L, count);
    m_cols.resize(static_cast<size_t>(count));
    for (Row& r : m_rows) {
        r.cells.resize(static_cast<size_t>(count));
        if (r.looks) r.looks->erase(r.looks->lower_bound(static_cast<int>(count)), r.looks->end());
    }
    if (curCol >= count) curCol = count - 1;
    if (colSel >= count) colSel = count - 1;
    if (leftCol >= count) leftCol = std::max(m_fixedCols, count - 1);
    if (curRow < 0 && rows() > m_fixedRows && count > m_fixedCols) {
        curRow = rowSel = m_fixedRows;
        curCol = colSel = m_fixedCols;
    }
}

bool GridModel::setFixedRows(long count) {
    if (count < 0 || count > rows()) return false;
    m_fixedRows = count;
    topRow = count;
    return true;
}

bool GridModel::setFixedCols(long count) {
    if (count < 0 || count > cols()) return false;
    m_fixedCols = count;
    leftCol = count;
    return true;
}

const std::string& GridModel::text(long r, long c) const {
    return validCell(r, c) ? m_rows[static_cast<size_t>(r)].cells[static_cast<size_t>(c)] : kEmpty;
}

void GridModel::setText(long r, long c, std::string text) {
    if (validCell(r, c)) m_rows[static_cast<size_t>(r)].cells[static_cast<size_t>(c)] = std::move(text);
}

void GridModel::setFormatString(const std::string& format) {
    m_format = format;
    std::vector<std::string> parts;
    size_t at = 0;
    for (;;) {
        const size_t bar = format.find('|', at);
        parts.push_back(format.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
        if (bar == std::string::npos) break;
        at = bar + 1;
    }
    setCols(static_cast<long>(parts.size()));
    if (rows() < 1) setRows(1);
    for (size_t c = 0; c < parts.size(); ++c) {
        std::string caption = parts[c];
        long alignment = kAlignLeftCenter;
        if (!caption.empty() && (caption[0] == '<' || caption[0] == '^' || caption[0] == '>')) {
            alignment = caption[0] == '<' ? kAlignLeftCenter : caption[0] == '^' ? kAlignCenterCenter : kAlignRightCenter;
            caption.erase(0, 1);
        }
        m_cols[c].alignment = alignment;
        setText(0, static_cast<long>(c), caption);
    }
}

const CellLook* GridModel::look(long r, long c) const {
    if (!validCell(r, c)) return nullptr;
    const Row& x = row(r);
    if (!x.looks) return nullptr;
    auto found = x.looks->find(static_cast<int>(c));
    return found != x.looks->end() ? &found->second : nullptr;
}

CellLook& GridModel::lookFor(long r, long c) {
    Row& x = row(r);
    if (!x.looks) x.looks = std::make_unique<std::map<int, CellLook>>();
    return (*x.looks)[static_cast<int>(c)];
}

bool GridModel::cellSetting(long setting, long r, long c, COleVariant& value) const {
    const CellLook* l = look(r, c);
    switch (setting) {
    case kCellText: value = COleVariant::str(text(r, c)); return true;
    case kCellPicture: value = COleVariant::i4(l ? static_cast<long>(reinterpret_cast<intptr_t>(l->picture)) : 0); return true;
    case kCellPictureAlignment: value = COleVariant::i4(l ? l->pictureAlignment : -1); return true;
    case kCellChecked: value = COleVariant::i4(l ? l->checked : 0); return true;
    case kCellBackColor: value = COleVariant::i4(l && l->back != CLR_INVALID ? static_cast<long>(l->back) : static_cast<long>(backColor)); return true;
    case kCellForeColor: value = COleVariant::i4(l && l->fore != CLR_INVALID ? static_cast<long>(l->fore) : 0); return true;
    case kCellFontBold: value = COleVariant::i4(l && l->bold ? 1 : 0); return true;
    default: return false;
    }
}

bool GridModel::setCellSetting(long setting, long r, long c, const COleVariant& value) {
    const COleVariant& v = value.deref();
    switch (setting) {
    case kCellText: setText(r, c, v.asString()); return true;
    case kCellPicture: lookFor(r, c).picture = reinterpret_cast<HANDLE>(static_cast<intptr_t>(v.asLong())); return true;
    case kCellPictureAlignment: lookFor(r, c).pictureAlignment = v.asLong(); return true;
    case kCellChecked: lookFor(r, c).checked = v.asLong(); return true;
    case kCellBackColor: lookFor(r, c).back = static_cast<COLORREF>(v.asLong()); return true;
    case kCellForeColor: lookFor(r, c).fore = static_cast<COLORREF>(v.asLong()); return true;
    case kCellFontBold: lookFor(r, c).bold = v.asLong() != 0; return true;
    default: return false;
    }
}

long GridModel::findRow(const COleVariant& value, long start, long c) const {
    for (long r = std::max(0L, start); r < rows(); ++r) {
        if (c < 0) {
            if (sameValue(row(r).data, value)) return r;
        } else if (validCol(c) && text(r, c) == value.asString()) {
            return r;
        }
    }
    return -1;
}

void GridModel::moveRow(long from, long to) {
    if (!validRow(from) || !validRow(to) || from == to) return;
    Row moving = std::move(m_rows[static_cast<size_t>(from)]);
    m_rows.erase(m_rows.begin() + from);
    m_rows.insert(m_rows.begin() + to, std::move(moving));
}

void GridModel::insertRow(long at, const std::string& text) {
    if (at < 0 || at > rows()) at = rows();
    Row r;
    r.cells.resize(m_cols.size());
    // tab-separated texts fill the cells from the first
    size_t from = 0;
    for (size_t c = 0; c < r.cells.size(); ++c) {
        const size_t tab = text.find('\t', from);
        r.cells[c] = text.substr(from, tab == std::string::npos ? std::string::npos : tab - from);
        if (tab == std::string::npos) break;
        from = tab + 1;
    }
    m_rows.insert(m_rows.begin() + at, std::move(r));
    if (curRow >= at && curRow >= 0) ++curRow;
    if (rowSel >= at && rowSel >= 0) ++rowSel;
}

void GridModel::removeRow(long r) {
    if (!validRow(r)) return;
    m_rows.erase(m_rows.begin() + r);
    if (curRow > r || curRow >= rows()) --curRow;
    if (rowSel > r || rowSel >= rows()) --rowSel;
    if (curRow < m_fixedRows && rows() > m_fixedRows) curRow = m_fixedRows;
    if (rowSel < 0 && curRow >= 0) rowSel = curRow;
    if (topRow >= rows()) topRow = std::max(m_fixedRows, rows() - 1);
}

std::string GridModel::clip(long r1, long c1, long r2, long c2) const {
    if (r1 > r2) std::swap(r1, r2);
    if (c1 > c2) std::swap(c1, c2);
    std::string out;
    for (long r = r1; r <= r2; ++r) {
        if (r > r1) out += rowSeparator;
        for (long c = c1; c <= c2; ++c) {
            if (c > c1) out += colSeparator;
            out += text(r, c);
        }
    }
    return out;
}

long GridModel::selectedCount() const {
    return static_cast<long>(std::count_if(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.selected; }));
}

long GridModel::selectedRow(long index) const {
    for (long r = 0; r < rows(); ++r)
        if (row(r).selected && index-- == 0) return r;
    return -1;
}

}  // namespace rz::grid
