-- Destroys the boot object "root" from its second update: the player must say so and stop.
Main = {updates = 0}
function Main.Update()
  Main.updates = Main.updates + 1
  if Main.updates == 2 then
    Debug.Log("Main: destroying root")
    GameObject.Destroy(GameObject.Find("root"))
  elseif Main.updates > 10 then
    Debug.Log("Main: still running")
  end
end
