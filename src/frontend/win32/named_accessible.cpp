// A control's standard accessible object with the name a screen reader says put in place of its own.
#include "frontend/win32/named_accessible.h"

#include <utility>

namespace tavscr {

// Wraps a control's standard accessible object, answering for the control's own name and passing
// other accessibility calls on with their results unchanged. The constructor takes its own
// reference to the standard object and the destructor gives it back, so the caller still releases
// the one it holds. Identity and lifetime are not passed on: the count starts at 1 for whoever
// created the wrapper, and the Release that brings it to 0 deletes it.
NamedAccessible::NamedAccessible(IAccessible* standard, std::wstring name) : standard(standard), name(std::move(name))
{
    standard->AddRef();
}

// Private in the class, so that only Release can end the object; it must therefore be made with
// new.
NamedAccessible::~NamedAccessible()
{
    standard->Release();
}

HRESULT NamedAccessible::QueryInterface(REFIID id, void** object)
{
    // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three,
    // and the IUnknown is the same at each request, as COM's identity rule demands.
    if (id == __uuidof(IUnknown) || id == __uuidof(IDispatch) || id == __uuidof(IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        // This reference goes with the pointer handed out, and the caller releases it.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    // A refused query leaves the caller a null pointer, as COM requires, and adds no reference.
    return E_NOINTERFACE;
}

// COM may count references from threads of its own.
ULONG NamedAccessible::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&references));
}

ULONG NamedAccessible::Release()
{
    // The new count is kept in a local because the member is gone after the delete, and because
    // another thread may change it meanwhile.
    const LONG left = InterlockedDecrement(&references);
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

HRESULT NamedAccessible::get_accName(VARIANT child, BSTR* name_out)
{
    // Only the control as a whole has the name held here. A part with its own child id, such as 1
    // for a scroll bar's first arrow, keeps the standard name.
    if (child.vt != VT_I4 || child.lVal != CHILDID_SELF)
        return standard->get_accName(child, name_out);
    *name_out = SysAllocStringLen(name.data(), static_cast<UINT>(name.size()));
    // The string is the caller's to free. An empty name still gives a valid, empty string, so null
    // means that memory ran out.
    return *name_out ? S_OK : E_OUTOFMEMORY;
}

// The rest is the standard object's.

HRESULT NamedAccessible::GetTypeInfoCount(UINT* count)
{
    return standard->GetTypeInfoCount(count);
}

HRESULT NamedAccessible::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info)
{
    return standard->GetTypeInfo(index, locale, info);
}

// The ids must come from the same object that Invoke passes them to, so the two methods have to be
// forwarded together.
HRESULT NamedAccessible::GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* ids)
{
    return standard->GetIDsOfNames(id, names, count, locale, ids);
}

HRESULT NamedAccessible::Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                VARIANT* result, EXCEPINFO* exception, UINT* wrong_argument)
{
    return standard->Invoke(member, id, locale, flags, parameters, result, exception, wrong_argument);
}

HRESULT NamedAccessible::get_accParent(IDispatch** parent)
{
    return standard->get_accParent(parent);
}

HRESULT NamedAccessible::get_accChildCount(long* count)
{
    return standard->get_accChildCount(count);
}

HRESULT NamedAccessible::get_accChild(VARIANT child, IDispatch** object)
{
    return standard->get_accChild(child, object);
}

HRESULT NamedAccessible::get_accValue(VARIANT child, BSTR* value)
{
    return standard->get_accValue(child, value);
}

HRESULT NamedAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    return standard->get_accDescription(child, description);
}

HRESULT NamedAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    return standard->get_accRole(child, role);
}

HRESULT NamedAccessible::get_accState(VARIANT child, VARIANT* state)
{
    return standard->get_accState(child, state);
}

HRESULT NamedAccessible::get_accHelp(VARIANT child, BSTR* help)
{
    return standard->get_accHelp(child, help);
}

HRESULT NamedAccessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic)
{
    return standard->get_accHelpTopic(file, child, topic);
}

HRESULT NamedAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    return standard->get_accKeyboardShortcut(child, shortcut);
}

// Child ids in the answer are the standard object's numbering, which stays valid here because
// every method taking a child id passes it on unchanged.
HRESULT NamedAccessible::get_accFocus(VARIANT* child)
{
    return standard->get_accFocus(child);
}

HRESULT NamedAccessible::get_accSelection(VARIANT* children)
{
    return standard->get_accSelection(children);
}

HRESULT NamedAccessible::get_accDefaultAction(VARIANT child, BSTR* action)
{
    return standard->get_accDefaultAction(child, action);
}

HRESULT NamedAccessible::accSelect(long flags, VARIANT child)
{
    return standard->accSelect(flags, child);
}

HRESULT NamedAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    return standard->accLocation(left, top, width, height, child);
}

HRESULT NamedAccessible::accNavigate(long direction, VARIANT start, VARIANT* end)
{
    return standard->accNavigate(direction, start, end);
}

// An answer of CHILDID_SELF refers the caller to this object, so a name asked for next is the one
// held here.
HRESULT NamedAccessible::accHitTest(long left, long top, VARIANT* child)
{
    return standard->accHitTest(left, top, child);
}

HRESULT NamedAccessible::accDoDefaultAction(VARIANT child)
{
    return standard->accDoDefaultAction(child);
}

// Goes to the standard object alone; the name held here stays as the constructor set it.
HRESULT NamedAccessible::put_accName(VARIANT child, BSTR name_in)
{
    return standard->put_accName(child, name_in);
}

HRESULT NamedAccessible::put_accValue(VARIANT child, BSTR value)
{
    return standard->put_accValue(child, value);
}

}  // namespace tavscr
