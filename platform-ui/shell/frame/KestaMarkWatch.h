// Whether the two remote-view marks exist: the one in this application's
// folder and the one in the folder of all applications above it. A look
// walks to the folders (each step without following links) and looks at the
// marks; the first one also watches the two folders for the marks coming and
// going, so that a later look with nothing changed is one read of the watch.
// A folder that goes or comes, or a watch that cannot be made, makes the next
// look walk and watch again. User-interface thread only.
#pragma once

class CKestaMarkWatch {
public:
    CKestaMarkWatch() = default;
    ~CKestaMarkWatch();
    CKestaMarkWatch(const CKestaMarkWatch&) = delete;
    CKestaMarkWatch& operator=(const CKestaMarkWatch&) = delete;

    // Looks at appMark in the folder of appIndex under top and at allMark in
    // the folder above it; both false when the folder cannot be reached.
    void look(const char* top, int appIndex, const char* appMark, const char* allMark, bool* appOn, bool* allOn);
    // Drops the watch; the next look walks and watches again.
    void close();

private:
    // Takes what the watch reports into *changed (a mark came or went);
    // false when a watched folder went or came, or reports were lost.
    bool drain(const char* appMark, const char* allMark, bool* changed);

    int m_watch = -1;
    int m_appWatch = -1;
    int m_allWatch = -1;
    int m_appIndex = -1;
    bool m_app = false;
    bool m_all = false;
};
