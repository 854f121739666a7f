// A DLL with nothing in it: the help tests load copies of it under the
// module's suffixes to see where the sheet's Help looks.
