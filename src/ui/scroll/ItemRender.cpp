/*
 * Stores a changed index first, then calls the cell's function.
 */
#include "ui/scroll/ItemRender.h"

void ItemRender::SetData(int data) {
    if (data == m_renderData) return;
    m_renderData = data;
    if (itemSetDataFunc.IsValid()) itemSetDataFunc.Call(data);
}
