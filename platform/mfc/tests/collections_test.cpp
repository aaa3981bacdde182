/*
 * Exercises the MFC collection classes: string and number arrays, string lists, typed pointer
 * wrappers and the string map. Each test builds its own collections, so nothing carries over
 * between them. Two overloaded helpers flatten a list or an array into a vector, which lets a test
 * compare the whole contents and their order at once. Several tests remove elements during a walk,
 * where the order of advancing and removing matters. Others pin down what happens at the edges:
 * gaps, bad indexes, null positions and missing keys.
 */
#include <testkit/testkit.h>

#include <mfc/afx.h>

#include <vector>

namespace {

std::vector<CString> items(const CStringList& list) {
    std::vector<CString> out;
    // GetNext returns the current element and moves `pos` on; it becomes null after the last one,
    // which ends the loop. An empty list starts at null and gives an empty vector.
    for (POSITION pos = list.GetHeadPosition(); pos;) out.push_back(list.GetNext(pos));
    return out;
}

std::vector<CString> items(const CStringArray& array) {
    std::vector<CString> out;
    for (INT_PTR i = 0; i < array.GetSize(); ++i) out.push_back(array[i]);
    return out;
}

using V = std::vector<CString>;

}  // namespace

TEST(RzMfcCollections, StringArrayEditing) {
    CStringArray a;
    EXPECT_EQ(a.GetData(), nullptr);
    EXPECT_EQ(a.Add("b"), 0);
    EXPECT_EQ(a.Add(CString("d")), 1);
    a.InsertAt(0, "a");
    // "b" and "d" have moved to 1 and 2 by now, so index 2 puts "c" between them.
    a.InsertAt(2, "c");
    EXPECT_EQ(items(a), (V{"a", "b", "c", "d"}));
    a.InsertAt(6, "g");  // past the end: the gap holds empty strings
    EXPECT_EQ(items(a), (V{"a", "b", "c", "d", "", "", "g"}));
    // Takes out the two empty strings at 4 and 5, so "g" slides down to 4, where the next line
    // overwrites it.
    a.RemoveAt(4, 2);
    a.SetAt(4, "e");
    a.ElementAt(0) += "!";
    a[1] = "B";
    // The size is 5 here, so writing index 6 grows the array to 7 and leaves an empty string at 5.
    a.SetAtGrow(6, "z");
    EXPECT_EQ(items(a), (V{"a!", "B", "c", "d", "e", "", "z"}));
    EXPECT_EQ(a.GetCount(), 7);
    EXPECT_EQ(a.GetUpperBound(), 6);
    EXPECT_EQ(a.GetData()[2], "c");

    CStringArray b;
    b.Add("x");
    // Append returns the index of the first element added, which is the old size: 1 here, and 1 +
    // 7 gives 8.
    EXPECT_EQ(b.Append(a), 1);
    EXPECT_EQ(b.GetSize(), 8);
    EXPECT_EQ(b.Append(b), 8);  // appending itself doubles it
    EXPECT_EQ(b.GetSize(), 16);
    // Copy replaces the contents, so the 16 elements shrink to the 7 of `a`.
    b.Copy(a);
    EXPECT_EQ(items(b), items(a));
    // Inserts all 7 elements of `a` after the first, making 14; b[1] is then a[0].
    b.InsertAt(1, &a);
    EXPECT_EQ(b.GetSize(), 14);
    EXPECT_EQ(b[1], "a!");
    b.SetSize(2);
    EXPECT_EQ(items(b), (V{"a!", "a!"}));
    b.RemoveAll();
    EXPECT_TRUE(b.IsEmpty());
}

TEST(RzMfcCollections, ArrayBoundsAreChecked) {
    CDWordArray a;
    a.SetSize(3);
    EXPECT_EQ(a[2], 0u);
    EXPECT_THROW(a.GetAt(3), std::out_of_range);
    EXPECT_THROW(a.SetAt(-1, 1), std::out_of_range);
    // Index 2 is valid, but two elements from there would end at 4, past the size of 3.
    EXPECT_THROW(a.RemoveAt(2, 2), std::out_of_range);
    // Succeeds only if the failed calls above left all three elements in place.
    a.RemoveAt(0, 3);
    EXPECT_EQ(a.GetSize(), 0);
}

TEST(RzMfcCollections, RemovingWhileWalkingAnArray) {
    CUIntArray a;
    for (UINT i = 0; i < 10; ++i) a.Add(i);
    // Walking from the end means a removal shifts only elements already visited. A forward walk
    // would skip the element that slides into the freed slot.
    for (INT_PTR i = a.GetSize() - 1; i >= 0; --i)
        if (a[i] % 3 == 0) a.RemoveAt(i);
    std::vector<UINT> rest(a.GetData(), a.GetData() + a.GetSize());
    EXPECT_EQ(rest, (std::vector<UINT>{1, 2, 4, 5, 7, 8}));
}

TEST(RzMfcCollections, StringListPositions) {
    CStringList list;
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_THROW(list.GetHead(), std::out_of_range);
    // The positions kept here stay usable while other elements are inserted around them, as the
    // checks on `b` and `c` show.
    POSITION b = list.AddTail("b");
    list.AddHead("a");
    POSITION d = list.AddTail("d");
    POSITION c = list.InsertBefore(d, "c");
    list.InsertAfter(d, "e");
    list.InsertAfter(nullptr, "f");  // null: at the tail
    list.InsertBefore(nullptr, "0");  // null: at the head
    EXPECT_EQ(items(list), (V{"0", "a", "b", "c", "d", "e", "f"}));
    EXPECT_EQ(list.GetCount(), 7);
    EXPECT_EQ(list.GetAt(c), "c");
    EXPECT_EQ(list.Find("c"), c);
    EXPECT_EQ(list.Find("b", b), nullptr);  // searches after `b`
    EXPECT_EQ(list.Find("zz"), nullptr);
    EXPECT_EQ(list.FindIndex(2), b);
    // The list has 7 elements, so 6 is the last valid index.
    EXPECT_EQ(list.FindIndex(7), nullptr);
    list.SetAt(b, "B");
    EXPECT_EQ(list.RemoveHead(), "0");
    EXPECT_EQ(list.RemoveTail(), "f");
    EXPECT_EQ(list.GetHead(), "a");
    EXPECT_EQ(list.GetTail(), "e");

    std::vector<CString> backward;
    for (POSITION pos = list.GetTailPosition(); pos;) backward.push_back(list.GetPrev(pos));
    EXPECT_EQ(backward, (V{"e", "d", "c", "B", "a"}));

    CStringList other;
    other.AddTail("x");
    other.AddTail("y");
    // The other list's order is kept, "x" before "y", and its elements stay in it, so it can be
    // added again at the tail.
    list.AddHead(&other);
    list.AddTail(&other);
    EXPECT_EQ(items(list), (V{"x", "y", "a", "B", "c", "d", "e", "x", "y"}));
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetTailPosition(), nullptr);
}

TEST(RzMfcCollections, RemovingWhileWalkingAList) {
    CStringList list;
    for (const char* s : {"keep1", "drop1", "drop2", "keep2", "drop3"}) list.AddTail(s);
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        // GetNext moves `pos` on before the removal, so it no longer refers to the element being
        // removed. "drop1" and "drop2" test two removals in a row, and "drop3" tests that the tail
        // is updated.
        POSITION current = pos;
        if (list.GetNext(pos).Left(4) == "drop") list.RemoveAt(current);
    }
    EXPECT_EQ(items(list), (V{"keep1", "keep2"}));
    EXPECT_EQ(list.GetTail(), "keep2");
    EXPECT_EQ(list.GetCount(), 2);
}

TEST(RzMfcCollections, TypedPointerListOwnsNothingItself) {
    struct Item {
        int id;
    };
    Item items3[3] = {{1}, {2}, {3}};
    // The 10 is a block size for allocation, not a count: the list starts empty.
    CTypedPtrList<CPtrList, Item*> list(10);
    for (Item& it : items3) list.AddTail(&it);
    EXPECT_EQ(list.GetHead()->id, 1);
    EXPECT_EQ(list.GetTail()->id, 3);
    std::vector<int> ids;
    for (POSITION pos = list.GetHeadPosition(); pos;) ids.push_back(list.GetNext(pos)->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3}));
    // Find compares the pointers themselves, not what they point to.
    EXPECT_NE(list.Find(&items3[1]), nullptr);
    // an owner deletes its entries as it empties the list
    while (!list.IsEmpty()) ids.push_back(list.RemoveHead()->id * 10);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 10, 20, 30}));
}

TEST(RzMfcCollections, TypedObjectArrayWithHoles) {
    // CObArray holds CObject pointers, so the element type has to derive from CObject.
    struct Info : CObject {
        explicit Info(int v) : value(v) {}
        int value;
    };
    CTypedPtrArray<CObArray, Info*> a;
    // Growing an empty array to index 3 gives it size 4, with null in the slots not written.
    a.SetAtGrow(3, new Info(3));
    a.SetAt(1, new Info(1));
    EXPECT_EQ(a.GetSize(), 4);
    EXPECT_EQ(a[0], nullptr);
    EXPECT_EQ(a.GetAt(1)->value, 1);
    EXPECT_EQ(a[3]->value, 3);
    // The array does not delete its objects, so this has to happen before RemoveAll drops the
    // pointers. Deleting the null holes does nothing.
    for (INT_PTR i = 0; i < a.GetSize(); ++i) delete a[i];
    a.RemoveAll();

    CPtrArray values;  // a pointer array may hold plain 32-bit values
    values.Add(reinterpret_cast<void*>(static_cast<uintptr_t>(0x12345678u)));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(values[0]), 0x12345678u);
}

TEST(RzMfcCollections, StringMap) {
    CMapStringToString map;
    map.InitHashTable(17);
    map.SetAt("b", "2");
    map["a"] = "1";
    map.SetAt("c", "3");
    map.SetAt("b", "two");  // keeps its place
    EXPECT_EQ(map.GetCount(), 3);
    CString value;
    EXPECT_TRUE(map.Lookup("b", value));
    EXPECT_EQ(value, "two");
    EXPECT_FALSE(map.Lookup("B", value));  // keys are exact
    // A failed Lookup leaves the output as it was, so callers must check the result and not the
    // value.
    EXPECT_EQ(value, "two");
    // Reading through [] adds a missing key with an empty value, hence the count of 4; Lookup adds
    // nothing.
    EXPECT_EQ(map["new"], "");
    EXPECT_EQ(map.GetCount(), 4);

    std::vector<CString> order;
    CString key;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        map.GetNextAssoc(pos, key, value);
        order.push_back(key + "=" + value);
    }
    // The walk follows insertion order, and replacing the value of "b" did not move it.
    EXPECT_EQ(order, (V{"b=two", "a=1", "c=3", "new="}));

    EXPECT_TRUE(map.RemoveKey("a"));
    EXPECT_FALSE(map.RemoveKey("a"));
    map.SetAt("a", "again");  // a removed key comes back at the end
    order.clear();
    for (POSITION pos = map.GetStartPosition(); pos;) {
        map.GetNextAssoc(pos, key, value);
        order.push_back(key);
    }
    EXPECT_EQ(order, (V{"b", "c", "new", "a"}));
}

TEST(RzMfcCollections, RemovingWhileWalkingAMap) {
    CMapStringToString map;
    for (const char* k : {"x1", "y1", "x2", "y2", "x3"}) map.SetAt(k, "v");
    CString key, value;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        map.GetNextAssoc(pos, key, value);
        // `pos` has already moved to the next entry, and `key` is the test's own string, so
        // removing the current entry disturbs neither.
        if (key[0] == 'x') map.RemoveKey(key);
    }
    std::vector<CString> rest;
    for (POSITION pos = map.GetStartPosition(); pos;) {
        map.GetNextAssoc(pos, key, value);
        rest.push_back(key);
    }
    EXPECT_EQ(rest, (V{"y1", "y2"}));
    map.RemoveAll();
    EXPECT_EQ(map.GetStartPosition(), nullptr);
    EXPECT_TRUE(map.IsEmpty());
}
