// Keeps the window library non-empty until its windows arrive.
namespace trix { void uiLibraryAnchor() {} }
