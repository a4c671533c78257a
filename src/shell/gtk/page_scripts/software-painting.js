// Installed only when the web view paints without compositing. The interface's style sheet then
// draws what a software painter makes slow in a cheaper form of the same look.
document.documentElement.dataset.painting = "software";
