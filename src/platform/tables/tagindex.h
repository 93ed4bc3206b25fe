#pragma once
// One index tag in memory: the record numbers ordered by the stored bytes of
// the key field (plain byte order, so letter case counts), ties by record number.
// The order is sorted from the file when it is first asked for, so a table
// opened and never ordered by the tag does not pay for it; rows written or
// taken in before then need no keeping up.

#include "platform/tables/schema.h"

#include <QByteArrayView>
#include <cstddef>
#include <vector>

namespace orl::tables {

class TableFile;

class TagIndex {
public:
    TagIndex(const TableFile& file, Tag tag, int field);

    const Tag& tag() const { return tag_; }
    int field() const { return field_; }

    // The order is to be sorted again from the file (when next asked for).
    void rebuild();
    // An order read back from disk, known to hold every row once.
    void adopt(std::vector<int> order)
    {
        order_ = std::move(order);
        sorted_ = true;
    }
    const std::vector<int>& order() const
    {
        sortIfNeeded();
        return order_;
    }
    // Called with the row's key as it is stored at the moment of the call.
    void insert(int recno);
    void remove(int recno);

    std::size_t size() const { return order().size(); }
    int recnoAt(std::size_t position) const { return order()[position]; }
    std::size_t positionOf(int recno) const;                // size() when absent
    std::size_t lowerBound(QByteArrayView keyPrefix) const; // first key not below the prefix
    bool keyStartsWith(std::size_t position, QByteArrayView keyPrefix) const;

private:
    QByteArrayView keyOf(int recno) const;
    bool before(int a, int b) const;
    void sortIfNeeded() const
    {
        if (!sorted_)
            sort();
    }
    void sort() const;

    const TableFile* file_;
    Tag tag_;
    int field_;
    mutable std::vector<int> order_;
    mutable bool sorted_ = false;
};

}  // namespace orl::tables
