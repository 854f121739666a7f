#pragma once

#include <SitewrightInterface.h>

#include <windows.h>

#include <cstddef>
#include <functional>
#include <vector>

class CArchive;

// Archives in memory: what one object or record writes, and reading it back.
std::vector<BYTE> WriteToBytes(const std::function<void(CArchive&)>& write);
// Returns the number of bytes the reader left unread. The class library's
// archive exception passes when the reader wants more than there is.
std::size_t ReadFromBytes(const std::vector<BYTE>& bytes, const std::function<void(CArchive&)>& read);

// An object's own part of a project, through its Serialize.
std::vector<BYTE> StoreObject(ISitewrightExtension& object);
// Raises HostError unless the object reads exactly the bytes given.
void LoadObject(ISitewrightExtension& object, const std::vector<BYTE>& bytes);
