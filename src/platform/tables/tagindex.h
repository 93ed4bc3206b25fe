#pragma once
// One index tag in memory: the record numbers ordered by the stored bytes of
// the key field (plain byte order, so letter case counts), ties by record number.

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

    void rebuild();
    // An order read back from disk, known to hold every row once.
    void adopt(std::vector<int> order) { order_ = std::move(order); }
    const std::vector<int>& order() const { return order_; }
    // Called with the row's key as it is stored at the moment of the call.
    void insert(int recno);
    void remove(int recno);

    std::size_t size() const { return order_.size(); }
    int recnoAt(std::size_t position) const { return order_[position]; }
    std::size_t positionOf(int recno) const;                // size() when absent
    std::size_t lowerBound(QByteArrayView keyPrefix) const; // first key not below the prefix
    bool keyStartsWith(std::size_t position, QByteArrayView keyPrefix) const;

private:
    QByteArrayView keyOf(int recno) const;
    bool before(int a, int b) const;

    const TableFile* file_;
    Tag tag_;
    int field_;
    std::vector<int> order_;
};

}  // namespace orl::tables
