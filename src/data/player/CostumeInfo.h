#pragma once
// One costume offer of the closet: the item, its price and discount from the
// server, and the closet screen's display marks.
class ItemQueryRow;

class CostumeInfo {
public:
    CostumeInfo(const ::ItemQueryRow* _itemQueryRow, int _SortIndex, int _nPrice, int _Discount, bool bOwn)
        : m_ItemQueryRow(_itemQueryRow), m_Price(_nPrice), m_Discount(_Discount), m_SortIndex(_SortIndex), m_Own(bOwn) {}

    // The item row; null for the default entry (nothing worn in the slot).
    const ::ItemQueryRow* ItemQueryRow() const { return m_ItemQueryRow; }
    // Gem price; below 1: not sold.
    int Price() const { return m_Price; }
    void SetPrice(int value) { m_Price = value; }
    int Discount() const { return m_Discount; }
    void SetDiscount(int value) { m_Discount = value; }
    // The position the server gave the offer.
    int SortIndex() const { return m_SortIndex; }
    void SetSortIndex(int value) { m_SortIndex = value; }
    bool Equiped() const { return m_Equiped; }
    void SetEquiped(bool value) { m_Equiped = value; }
    bool Own() const { return m_Own; }
    void SetOwn(bool value) { m_Own = value; }
    bool Selected() const { return m_Selected; }
    void SetSelected(bool value) { m_Selected = value; }

private:
    const ::ItemQueryRow* m_ItemQueryRow = nullptr;
    int m_Price = 0;
    int m_Discount = 0;
    int m_SortIndex = 0;
    bool m_Equiped = false;
    bool m_Own = false;
    bool m_Selected = false;
};
