/*
 * Keeps record numbers sorted by key without storing the keys: each comparison reads them from the
 * table's rows. The first question about the order triggers the sort; from then on insert() and
 * remove() keep it current by binary search. That search works only while the order agrees with
 * the stored bytes, so a row must be removed before its key changes and inserted after.
 */
#include "platform/tables/tagindex.h"

#include "platform/tables/tablefile.h"

#include <algorithm>
#include <numeric>

namespace orl::tables {

TagIndex::TagIndex(const TableFile& file, Tag tag, int field) : file_(&file), tag_(std::move(tag)), field_(field) {}

// A view of the row's own bytes over the full field width, padding included, not a copy.
QByteArrayView TagIndex::keyOf(int recno) const
{
    return QByteArrayView(file_->fieldBytes(recno, field_), file_->schema().fields[size_t(field_)].width);
}

// The tie on record number leaves no two rows equal, so a binary search can land on one exact row.
bool TagIndex::before(int a, int b) const
{
    const int order = keyOf(a).compare(keyOf(b));
    return order != 0 ? order < 0 : a < b;
}

void TagIndex::rebuild()
{
    order_ = {};
    sorted_ = false;
}

void TagIndex::sort() const
{
    // The keys are copied out in one pass over the rows and sorted there, so
    // the sort does not bring the whole table file into memory.
    const int count = file_->recCount();
    const qsizetype width = file_->schema().fields[size_t(field_)].width;
    QByteArray keys;
    keys.reserve(qsizetype(count) * width);
    {
        ReleaseBehind walk = file_->releasingWalk();
        for (int recno = 1; recno <= count; ++recno) {
            keys.append(keyOf(recno));
            walk.passed(file_->endOfRow(recno));
        }
    }
    const auto key = [&](int recno) { return QByteArrayView(keys.constData() + qsizetype(recno - 1) * width, width); };
    order_.resize(size_t(count));
    std::iota(order_.begin(), order_.end(), 1);
    // Rows start in ascending number and a stable sort keeps equal keys that way, which gives the
    // same order as before().
    std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) { return key(a).compare(key(b)) < 0; });
    sorted_ = true;
}

void TagIndex::insert(int recno)
{
    if (!sorted_)
        return;  // the sort will find it
    const auto at = std::lower_bound(order_.begin(), order_.end(), recno, [this](int a, int b) { return before(a, b); });
    order_.insert(at, recno);
}

void TagIndex::remove(int recno)
{
    if (!sorted_)
        return;
    const std::size_t position = positionOf(recno);
    if (position < order_.size())
        order_.erase(order_.begin() + std::ptrdiff_t(position));
}

std::size_t TagIndex::positionOf(int recno) const
{
    sortIfNeeded();
    const auto at = std::lower_bound(order_.begin(), order_.end(), recno, [this](int a, int b) { return before(a, b); });
    return at != order_.end() && *at == recno ? std::size_t(at - order_.begin()) : order_.size();
}

std::size_t TagIndex::lowerBound(QByteArrayView keyPrefix) const
{
    sortIfNeeded();
    const auto at = std::lower_bound(order_.begin(), order_.end(), keyPrefix, [this](int recno, QByteArrayView key) {
        const QByteArrayView stored = keyOf(recno);
        // Only as much of the key as the prefix covers is compared. For keys AA1, AB7, ABC and
        // prefix AB, AA is below and AB is not, so the result is position 1.
        return stored.first(std::min(stored.size(), key.size())).compare(key) < 0;
    });
    return std::size_t(at - order_.begin());
}

// The position must be below size(); it is not checked here.
bool TagIndex::keyStartsWith(std::size_t position, QByteArrayView keyPrefix) const
{
    return keyOf(order()[position]).startsWith(keyPrefix);
}

}  // namespace orl::tables
