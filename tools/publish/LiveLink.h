#pragma once

#include <QString>

#include <optional>

// The symbolic link that a web server's root points at, switched to a new tree in one step.
// It is prepared before the tree is built: a link to the tree's final path waits under a hidden
// temporary name in the same folder, and is renamed over the live link once the tree is in place,
// so the server sees the old tree or the new one and never neither. Until then the live link is
// left as it was; the waiting link goes away with this object.
class LiveLink
{
public:
    // linkPath must be a symbolic link to a folder (the tree served now) or not exist yet (the
    // first publish). treePath is the absolute path the new tree will have; its folder exists.
    // Throws PublishError.
    LiveLink(const QString &linkPath, const QString &treePath);
    ~LiveLink();
    LiveLink(const LiveLink &) = delete;
    LiveLink &operator=(const LiveLink &) = delete;

    // The canonical path of the tree served now, if any.
    const std::optional<QString> &previousTree() const { return previous; }

    // Throws PublishError, and leaves the live link as it was then.
    void switchToTree();

private:
    QString link;
    QString waiting;
    std::optional<QString> previous;
};
