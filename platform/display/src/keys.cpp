// GDK's keys and the tree's virtual keys. A letter or digit key is named by what it gives without
// modifiers (the layout's base key), so Shift+A and Ctrl+A both arrive as 'A'.
#include "gtkbackend.h"

#include <gdk/gdkkeysyms.h>

namespace rz::display::gtk {

namespace {

struct KeyPair {
    guint keyval;
    UINT vk;
};

const KeyPair kKeys[] = {
    {GDK_KEY_BackSpace, VK_BACK},
    {GDK_KEY_Tab, VK_TAB},
    {GDK_KEY_ISO_Left_Tab, VK_TAB},
    {GDK_KEY_Clear, VK_CLEAR},
    {GDK_KEY_Return, VK_RETURN},
    {GDK_KEY_KP_Enter, VK_RETURN},
    {GDK_KEY_Shift_L, VK_SHIFT},
    {GDK_KEY_Shift_R, VK_SHIFT},
    {GDK_KEY_Control_L, VK_CONTROL},
    {GDK_KEY_Control_R, VK_CONTROL},
    {GDK_KEY_Alt_L, VK_MENU},
    {GDK_KEY_Alt_R, VK_MENU},
    {GDK_KEY_Meta_L, VK_MENU},
    {GDK_KEY_Meta_R, VK_MENU},
    {GDK_KEY_Pause, VK_PAUSE},
    {GDK_KEY_Caps_Lock, VK_CAPITAL},
    {GDK_KEY_Eisu_toggle, VK_CAPITAL},
    {GDK_KEY_Hiragana_Katakana, VK_KANA},
    {GDK_KEY_Katakana, VK_KANA},
    {GDK_KEY_Hiragana, VK_KANA},
    {GDK_KEY_Zenkaku_Hankaku, VK_KANJI},
    {GDK_KEY_Kanji, VK_KANJI},
    {GDK_KEY_Escape, VK_ESCAPE},
    {GDK_KEY_Henkan, VK_CONVERT},
    {GDK_KEY_Muhenkan, VK_NONCONVERT},
    {GDK_KEY_space, VK_SPACE},
    {GDK_KEY_Page_Up, VK_PRIOR},
    {GDK_KEY_KP_Page_Up, VK_PRIOR},
    {GDK_KEY_Page_Down, VK_NEXT},
    {GDK_KEY_KP_Page_Down, VK_NEXT},
    {GDK_KEY_End, VK_END},
    {GDK_KEY_KP_End, VK_END},
    {GDK_KEY_Home, VK_HOME},
    {GDK_KEY_KP_Home, VK_HOME},
    {GDK_KEY_Left, VK_LEFT},
    {GDK_KEY_KP_Left, VK_LEFT},
    {GDK_KEY_Up, VK_UP},
    {GDK_KEY_KP_Up, VK_UP},
    {GDK_KEY_Right, VK_RIGHT},
    {GDK_KEY_KP_Right, VK_RIGHT},
    {GDK_KEY_Down, VK_DOWN},
    {GDK_KEY_KP_Down, VK_DOWN},
    {GDK_KEY_Print, VK_SNAPSHOT},
    {GDK_KEY_Insert, VK_INSERT},
    {GDK_KEY_KP_Insert, VK_INSERT},
    {GDK_KEY_Delete, VK_DELETE},
    {GDK_KEY_KP_Delete, VK_DELETE},
    {GDK_KEY_Help, VK_HELP},
    {GDK_KEY_Super_L, VK_LWIN},
    {GDK_KEY_Super_R, VK_RWIN},
    {GDK_KEY_Menu, VK_APPS},
    {GDK_KEY_KP_Multiply, VK_MULTIPLY},
    {GDK_KEY_KP_Add, VK_ADD},
    {GDK_KEY_KP_Separator, VK_SEPARATOR},
    {GDK_KEY_KP_Subtract, VK_SUBTRACT},
    {GDK_KEY_KP_Decimal, VK_DECIMAL},
    {GDK_KEY_KP_Divide, VK_DIVIDE},
    {GDK_KEY_Num_Lock, VK_NUMLOCK},
    {GDK_KEY_Scroll_Lock, VK_SCROLL},
    // the punctuation keys of a Japanese keyboard, by their unshifted characters
    {GDK_KEY_colon, VK_OEM_1},
    {GDK_KEY_semicolon, VK_OEM_PLUS},
    {GDK_KEY_comma, VK_OEM_COMMA},
    {GDK_KEY_minus, VK_OEM_MINUS},
    {GDK_KEY_period, VK_OEM_PERIOD},
    {GDK_KEY_slash, VK_OEM_2},
    {GDK_KEY_at, VK_OEM_3},
    {GDK_KEY_bracketleft, VK_OEM_4},
    {GDK_KEY_yen, VK_OEM_5},
    {GDK_KEY_bracketright, VK_OEM_6},
    {GDK_KEY_asciicircum, VK_OEM_7},
    {GDK_KEY_backslash, VK_OEM_102},
};

UINT virtualKeyOfKeyval(guint keyval) {
    if (keyval >= GDK_KEY_a && keyval <= GDK_KEY_z) return 'A' + (keyval - GDK_KEY_a);
    if (keyval >= GDK_KEY_A && keyval <= GDK_KEY_Z) return keyval;
    if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9) return keyval;
    if (keyval >= GDK_KEY_KP_0 && keyval <= GDK_KEY_KP_9) return VK_NUMPAD0 + (keyval - GDK_KEY_KP_0);
    if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F12) return VK_F1 + (keyval - GDK_KEY_F1);
    for (const KeyPair& k : kKeys) {
        if (k.keyval == keyval) return k.vk;
    }
    return 0;
}

}  // namespace

UINT virtualKeyOf(const GdkEventKey* event) {
    // the key's level without modifiers: Shift+1 is still the '1' key
    guint base = 0;
    GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_window_get_display(event->window));
    if (gdk_keymap_translate_keyboard_state(keymap, event->hardware_keycode, static_cast<GdkModifierType>(0),
                                            event->group, &base, nullptr, nullptr, nullptr)) {
        if (UINT vk = virtualKeyOfKeyval(base)) return vk;
    }
    return virtualKeyOfKeyval(event->keyval);
}

guint keyvalOf(UINT virtualKey, char32_t character) {
    if (character) return gdk_unicode_to_keyval(character);
    if (virtualKey >= 'A' && virtualKey <= 'Z') return GDK_KEY_a + (virtualKey - 'A');
    if (virtualKey >= '0' && virtualKey <= '9') return virtualKey;
    if (virtualKey >= VK_NUMPAD0 && virtualKey <= VK_NUMPAD0 + 9) return GDK_KEY_KP_0 + (virtualKey - VK_NUMPAD0);
    if (virtualKey >= VK_F1 && virtualKey <= VK_F12) return GDK_KEY_F1 + (virtualKey - VK_F1);
    for (const KeyPair& k : kKeys) {
        if (k.vk == virtualKey) return k.keyval;
    }
    return GDK_KEY_VoidSymbol;
}

}  // namespace rz::display::gtk
